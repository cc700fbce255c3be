// Strings between the layer's UTF-8 and Qt's; used only inside the platform layer.
#pragma once

#include <QString>
#include <string>

inline QString ToQString(const std::string& s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
inline std::string ToStdString(const QString& s) { return s.toStdString(); }
