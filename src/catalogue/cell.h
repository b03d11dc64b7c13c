// The kinds of value a catalogue cell holds, and the view through which a cell
// is read by its exact column name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "numbers/number.h"

namespace quillon {

/// A text cell. Every text of the catalogue is a constant of the program, so a
/// cell refers to it rather than holding a copy.
using Text = std::string_view;

/// A cell that holds a text in some rows and a whole number in others.
using TextOrWhole = std::variant<std::int64_t, Text>;

/// A cell read by name: its value with its kind.
using CellValue = std::variant<std::int64_t, double, bool, Text>;

/// One column of a row type: its exact name and how to read its cell.
template <class Row>
struct Column {
  std::string_view name;
  CellValue (*read)(const Row&);
};

inline CellValue cellValue(std::int64_t whole) { return whole; }
inline CellValue cellValue(bool flag) { return flag; }
inline CellValue cellValue(Text text) { return text; }
inline CellValue cellValue(const Number& number) {
  if (number.isWhole()) return number.whole();
  return number.toDouble();
}
inline CellValue cellValue(const TextOrWhole& cell) {
  if (const auto* whole = std::get_if<std::int64_t>(&cell)) return *whole;
  return std::get<Text>(cell);
}

namespace detail {
template <class Member>
struct RowOf;
template <class Row, class Cell>
struct RowOf<Cell Row::*> {
  using type = Row;
};
}  // namespace detail

/// The column `name`, whose cell is the row's `member`: column<&TxModeRow::L>("L").
template <auto member>
constexpr auto column(std::string_view name) {
  using Row = typename detail::RowOf<decltype(member)>::type;
  return Column<Row>{name, [](const Row& row) { return cellValue(row.*member); }};
}

/// The cell of the named column, or nothing when the table has no such column.
template <class Row>
std::optional<CellValue> findCell(std::span<const Column<Row>> columns, const Row& row,
                                  std::string_view name) {
  for (const auto& column : columns)
    if (column.name == name) return column.read(row);
  return std::nullopt;
}

}  // namespace quillon
