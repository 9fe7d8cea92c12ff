/*
 * Finds a command's row by its value or its button key. The pointer returned leads into the
 * caller's rows and is valid only as long as they are.
 */
#include "viewer/ui/MainCommands.h"

#include <algorithm>

namespace zant::ui {

const MainCommandRow* FindCommandRow(std::span<const MainCommandRow> rows, MainCommand command) {
  const auto row = std::find_if(rows.begin(), rows.end(), [command](const MainCommandRow& r) {
    return r.command == command;
  });
  return row == rows.end() ? nullptr : &*row;
}

const MainCommandRow* FindButtonRow(std::span<const MainCommandRow> rows, const std::string& key) {
  // Rows without a button carry "", so an empty key would otherwise match the first of them.
  if (key.empty()) return nullptr;
  const auto row = std::find_if(rows.begin(), rows.end(),
                                [&key](const MainCommandRow& r) { return key == r.button; });
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace zant::ui
