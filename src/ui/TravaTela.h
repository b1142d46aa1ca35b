#pragma once
// The two states of a register window: browse (TravaTela) and editing
// (LiberaTela). Both walk the window's widgets in creation order and set
// each control by its class; the tag of a control is its dynamic property
// "tag" (an int, 0 when absent).
//
//  Control                                   | Qt class here
//  ------------------------------------------+-------------------------------------------------------
//  data-aware edit, memo and date edit       | any widget carrying the property "campo" (CamposVinculados
//                                            | sets it), except check boxes and radio groups (QGroupBox)
//  date-time picker                          | QDateTimeEdit (QDateEdit, QTimeEdit)
//  plain memo (tag 99 keeps it out)          | QPlainTextEdit, QTextEdit without "campo"
//  check box                                 | QCheckBox
//  plain edit                                | QLineEdit without "campo"
//  combo box                                 | QComboBox
//  speed button                              | QToolButton
//  data-aware grid (tag 2 inverts, 55 swaps  | QTableView (GradeDados)
//  its colours)                              |
//  bit button (btnok/btncancel by name)      | QPushButton
//
//                      browse (TravaTela)                  editing (LiberaTela)
//  data-aware, picker  disabled, grey                      enabled, window colour
//  plain memo, edit    disabled, grey, emptied             enabled, window colour, emptied
//  check box, speed b. disabled                            enabled
//  combo box           disabled, grey, no item chosen      enabled, window colour, item kept
//  grid, tag 2         disabled, button face               enabled, grid tint
//  grid, other tag     enabled, grid tint (55: face)       disabled, button face (55: tint)
//  btnok, btncancel    disabled (tag 2: enabled)           enabled (tag 2: disabled)
//  other push button   enabled (tag 2: disabled)           disabled (tag 2: enabled)
//
// Colours are the palette's Base role: grey is RGB 232,232,232, the grid
// tint RGB 239,239,230; window colour and button face come from the
// application palette. Other widgets are left as they are; containers are
// walked into, the insides of controls (a spin box's line edit, a view's
// viewport) are not. Neither routine opens or closes datasets.
#include <QWidget>

namespace qarpa {

// Names of the dynamic properties that the state routines read.
inline constexpr char PropriedadeTag[] = "tag";
inline constexpr char PropriedadeCampo[] = "campo";

void TravaTela(QWidget& janela);
void LiberaTela(QWidget& janela);

}  // namespace qarpa
