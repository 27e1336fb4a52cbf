#pragma once

// A bare Qt window to compare a program with: the same window (place, size, caption, font, style,
// controls with their texts) written straight in Qt Widgets, as generated window code would build it, with
// no form description and no shell of ours. Its handlers do what the program's do to the window (the same
// texts, colours, shapes and pictures, from the program's own logic), in plain Qt.

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>

#ifndef REFERENCE_WITH_HANDLERS
#define REFERENCE_WITH_HANDLERS 0
#endif

namespace reference {

// Whether the window has its handlers: the start-up benchmark times a window without them (the program's
// are bound, not run, before its first paint), the input benchmark one with them.
inline constexpr bool kWithHandlers = REFERENCE_WITH_HANDLERS;

// Starts Qt, builds the window of the given caption and described outer size (the program's form's Width and
// Height) with `build`, shows it and runs the event loop.
int Run(int argc, char* argv[], const QString& caption, QSize described,
        const std::function<void(QWidget& window)>& build);

QLabel* Label(QWidget& window, const QRect& bounds, const QString& text, bool wordWrap = false);
// A raised, framed box with its text centred.
QLabel* Panel(QWidget& window, const QRect& bounds, const QString& text = {});
// A framed group of radio buttons laid out in columns, filled top to bottom.
QGroupBox* RadioGroup(QWidget& window, const QRect& bounds, const QString& title, const QStringList& items,
                      int columns = 1);
QPushButton* Button(QWidget& window, const QRect& bounds, const QString& text);
// A push button that closes the window. No glyph: the style's close icon comes from the icon theme, a
// search of the disk that would make the reference slower than the program.
QPushButton* CloseButton(QWidget& window, const QRect& bounds,
                         const QString& text = QStringLiteral("&Close"));
QListWidget* List(QWidget& window, const QRect& bounds, const QStringList& items);
QScrollBar* VerticalBar(QWidget& window, const QRect& bounds, int maximum, int value);
QCheckBox* CheckBox(QWidget& window, const QRect& bounds, const QString& text);
// An empty picture box.
QLabel* Image(QWidget& window, const QRect& bounds);

// The radio buttons of a group, in order.
QList<QRadioButton*> Items(const QGroupBox& group);
// Calls `pressed` when the key is pressed on the widget, in place of what the widget would do with it.
void OnKey(QWidget& widget, Qt::Key key, std::function<void()> pressed);
// Paints the panel's background in that colour.
void SetColor(QLabel& panel, QColor color);
// A modal box with the text and an OK button; returns when it is closed.
void Message(QWidget& window, const QString& text);

// What the programs tell a screen reader beside what they show, in plain Qt accessibility: the text as a
// notification of the source that shows, once the handler has returned, or once no change has come for
// half a second (the inputs here hold no key or button between changes).
void Announce(QWidget& source, const QString& text);
void AnnounceWhenSettled(QWidget& source, const QString& text);
// The widget's accessible description, set only when it changes, as the programs' controls do.
void Describe(QWidget& widget, const QString& description);

}  // namespace reference
