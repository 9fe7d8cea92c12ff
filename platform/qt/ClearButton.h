#pragma once
// A line edit's clear button, the cross Qt draws at its end while it holds
// text, named by what it does ("Clear") so a screen reader can say it.

class QLineEdit;

namespace zant::qt {

inline constexpr const char* kClearButtonName = "Clear";

// Gives the edit its clear button, named.
void AddClearButton(QLineEdit& edit);

}  // namespace zant::qt
