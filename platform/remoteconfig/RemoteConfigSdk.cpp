/*
 * Converts a value's text on demand: "YES" counts as true in whatever case, "2" or an empty text
 * as false.
 */
#include "platform/remoteconfig/RemoteConfigSdk.h"

namespace Platform {

bool ConfigValue::BooleanValue() const
{
    static const QStringList Yes{"1", "true", "t", "yes", "y", "on"};
    return Yes.contains(QString::fromStdString(text), Qt::CaseInsensitive);
}

double ConfigValue::DoubleValue() const
{
    return QString::fromStdString(text).toDouble();
}

} // namespace Platform
