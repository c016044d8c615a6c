#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace Engine {

/// The first `count` letters of a text, each as the reader sees it: a letter with its marks, an emoji with its
/// joined parts, skin tone or flag half. A cut never leaves part of one.
QString FirstCharacters(QStringView text, int count);
std::string FirstCharacters(std::string_view text, int count);

} // namespace Engine
