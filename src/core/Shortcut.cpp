#include "core/Shortcut.h"

#include "core/JsonFields.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

QString unnamedKey(qint64 keyCode)
{
    return u"Taste "_s + QString::number(keyCode);
}

} // namespace

QString Shortcut::label() const
{
    if (isModifierOnly)
        return modifierName(keyCode);
    // The names printed on a PC keyboard, joined by "+" as the Linux desktops write them.
    QString text;
    if (modifiers & ModifierFlag::function)
        text += u"Fn+"_s;
    if (modifiers & ModifierFlag::control)
        text += u"Strg+"_s;
    if (modifiers & ModifierFlag::option)
        text += u"Alt+"_s;
    if (modifiers & ModifierFlag::shift)
        text += u"Umschalt+"_s;
    if (modifiers & ModifierFlag::command)
        text += u"Super+"_s;
    return text + keyName(keyCode);
}

QString Shortcut::modifierName(qint64 keyCode)
{
    // Command is the Super key and Option is Alt; the right Alt is AltGr on German keyboards.
    switch (keyCode) {
    case KeyCode::rightCommand:
        return u"Rechte Super"_s;
    case KeyCode::leftCommand:
        return u"Linke Super"_s;
    case KeyCode::leftShift:
        return u"Linke Umschalt"_s;
    case KeyCode::leftOption:
        return u"Linke Alt"_s;
    case KeyCode::leftControl:
        return u"Linke Strg"_s;
    case KeyCode::rightShift:
        return u"Rechte Umschalt"_s;
    case KeyCode::rightOption:
        return u"AltGr"_s;
    case KeyCode::rightControl:
        return u"Rechte Strg"_s;
    case KeyCode::function:
        return u"Fn"_s;
    default:
        return unnamedKey(keyCode);
    }
}

QString Shortcut::keyName(qint64 keyCode)
{
    // Names follow the key's position, not the active keyboard layout.
    static const QHash<qint64, QString> names{
        {0, u"A"_s},      {1, u"S"_s},     {2, u"D"_s},     {3, u"F"_s},    {4, u"H"_s},    {5, u"G"_s},
        {6, u"Z"_s},      {7, u"X"_s},     {8, u"C"_s},     {9, u"V"_s},    {11, u"B"_s},   {12, u"Q"_s},
        {13, u"W"_s},     {14, u"E"_s},    {15, u"R"_s},    {16, u"Y"_s},   {17, u"T"_s},   {31, u"O"_s},
        {32, u"U"_s},     {34, u"I"_s},    {35, u"P"_s},    {37, u"L"_s},   {38, u"J"_s},   {40, u"K"_s},
        {45, u"N"_s},     {46, u"M"_s},    {18, u"1"_s},    {19, u"2"_s},   {20, u"3"_s},   {21, u"4"_s},
        {23, u"5"_s},     {22, u"6"_s},    {26, u"7"_s},    {28, u"8"_s},   {25, u"9"_s},   {29, u"0"_s},
        {49, u"Space"_s}, {36, u"⏎"_s},    {48, u"⇥"_s},    {53, u"esc"_s}, {51, u"⌫"_s},   {126, u"↑"_s},
        {125, u"↓"_s},    {123, u"←"_s},   {124, u"→"_s},   {122, u"F1"_s}, {120, u"F2"_s}, {99, u"F3"_s},
        {118, u"F4"_s},   {96, u"F5"_s},   {97, u"F6"_s},   {98, u"F7"_s},  {100, u"F8"_s}, {101, u"F9"_s},
        {109, u"F10"_s},  {103, u"F11"_s}, {111, u"F12"_s},
    };
    return names.value(keyCode, unnamedKey(keyCode));
}

std::optional<Shortcut> Shortcut::from(const KeyEvent& event)
{
    constexpr quint64 relevant =
        ModifierFlag::control | ModifierFlag::option | ModifierFlag::shift | ModifierFlag::command;
    quint64 mask = event.modifierFlags & relevant;
    // Fn counts only when it is the key itself: the arrow and function keys report it as well.
    if ((event.modifierFlags & ModifierFlag::function) && event.keyCode == KeyCode::function)
        mask |= ModifierFlag::function;

    switch (event.type) {
    case KeyEvent::Type::flagsChanged: {
        const quint64 own = modifierFlag(event.keyCode); // 0 for Caps Lock and every other key
        if (own == 0)
            return std::nullopt;
        if ((mask & ~own) != 0 || event.modifierFlags == 0)
            return std::nullopt;
        return modifierOnly(event.keyCode);
    }
    case KeyEvent::Type::keyDown:
        if (mask == 0)
            return std::nullopt;
        return Shortcut{event.keyCode, mask, false};
    case KeyEvent::Type::keyUp:
        break;
    }
    return std::nullopt;
}

std::optional<Shortcut> Shortcut::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const auto keyCode = json::integer(object, "keyCode"_L1);
    const auto modifiers = json::integer(object, "modifiers"_L1);
    const auto modifierOnly = json::boolean(object, "isModifierOnly"_L1);
    if (!keyCode || !modifiers || *modifiers < 0 || !modifierOnly)
        return std::nullopt;
    return Shortcut{*keyCode, static_cast<quint64>(*modifiers), *modifierOnly};
}

QJsonObject Shortcut::toJson() const
{
    return {
        {u"keyCode"_s, keyCode},
        {u"modifiers"_s, static_cast<qint64>(modifiers)},
        {u"isModifierOnly"_s, isModifierOnly},
    };
}

quint64 Shortcut::modifierFlag(qint64 keyCode)
{
    switch (keyCode) {
    case KeyCode::rightCommand:
    case KeyCode::leftCommand:
        return ModifierFlag::command;
    case KeyCode::leftShift:
    case KeyCode::rightShift:
        return ModifierFlag::shift;
    case KeyCode::leftOption:
    case KeyCode::rightOption:
        return ModifierFlag::option;
    case KeyCode::leftControl:
    case KeyCode::rightControl:
        return ModifierFlag::control;
    case KeyCode::function:
        return ModifierFlag::function;
    default:
        return 0;
    }
}
