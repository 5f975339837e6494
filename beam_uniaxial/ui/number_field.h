// What every numeric field of zazidid does on its keys: the check of the number on key release
// (the navigation between fields is the beam layer's, beam_common/ui/field_navigation.h).
#pragma once

#include "common/ui/numeric_edit.h"

#include <QString>
#include <array>
#include <string>

namespace kovalt::zazidid {

/// The padded single-precision number text of value; after "Fehler: Zahlenüberlauf !" the empty text.
void FormatNumberRight13(double value, QString& text, QWidget* owner);

/// Empties text when its number cannot be shown (after the overflow message).
void ClearFieldOnNumberOverflow(QString& text, QWidget* owner);

/// The key-up handler of a numeric field: its text through ClearFieldOnNumberOverflow, written
/// back only when it changed (so that the cursor stays where it is).
void CheckFieldOnKeyUp(NumericEdit* field);

/// Runs CheckFieldOnKeyUp on the field after every released key and every pasted or dropped number
/// (a number pasted from the menu or dropped is checked as one typed is), for as long as context
/// lives.
void CheckFieldAfterInput(NumericEdit* field, QObject* context);

/// The texts of a row of fields.
template <typename Field, size_t N> std::array<std::string, N> TextsOf(const std::array<Field*, N>& fields) {
    std::array<std::string, N> texts;
    for (size_t i = 0; i < N; ++i)
        texts[i] = fields[i]->text().toStdString();
    return texts;
}

/// Writes texts into a row of fields.
template <typename Field, size_t N>
void SetTexts(const std::array<Field*, N>& fields, const std::array<std::string, N>& texts) {
    for (size_t i = 0; i < N; ++i) {
        const QString text = QString::fromStdString(texts[i]);
        if (fields[i]->text() != text) fields[i]->setText(text);
    }
}

} // namespace kovalt::zazidid
