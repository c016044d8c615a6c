/*
 * Turns numbers in flag columns into booleans, 0 to false and others to true, and leaves other
 * cells alone.
 */
#include "framework/storage/Table.h"

namespace VNCore {

void Table::RestoreFlags(Json& result) const
{
    for (const auto& [column, sample] : columns.items()) {
        if (sample.is_boolean() && result.contains(column) && result[column].is_number())
            result[column] = result[column] != 0;
    }
}

} // namespace VNCore
