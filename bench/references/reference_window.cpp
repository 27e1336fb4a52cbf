#include "reference_window.h"

#include <QApplication>
#include <QStyleFactory>

#include "app_shell/core/character_type.h"
#include "app_shell/desktop/classic_frame.h"

namespace reference {

int Run(int argc, char* argv[], const QString& caption, QSize described,
        const std::function<void(QWidget& window)>& build) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  // As the programs start: silently under a locale whose characters are not UTF-8 (see TApplication).
  app_shell::NameUtf8CharacterType();
#endif
  QApplication application(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QWidget window;
  window.setWindowTitle(caption);
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                    QStringLiteral("DejaVu Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  window.setFont(font);
  window.move(192, 107);
  // The client area the programs show: the described outer size less the frame it was laid out for.
  window.resize(app_shell::ClientSizeFor(described));
  build(window);
  window.show();
  return QApplication::exec();
}

QLabel* Label(QWidget& window, const QRect& bounds, const QString& text, bool wordWrap) {
  auto* label = new QLabel(text, &window);
  label->setGeometry(bounds);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(wordWrap);
  return label;
}

QLabel* Panel(QWidget& window, const QRect& bounds, const QString& text) {
  auto* panel = new QLabel(text, &window);
  panel->setGeometry(bounds);
  panel->setAlignment(Qt::AlignCenter);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return panel;
}

QGroupBox* RadioGroup(QWidget& window, const QRect& bounds, const QString& title, const QStringList& items,
                      int columns) {
  auto* group = new QGroupBox(title, &window);
  group->setGeometry(bounds);
  const int count = static_cast<int>(items.size());
  const int rows = (count + columns - 1) / columns;
  const int top = 14;
  const int width = (bounds.width() - 10) / columns;
  const int height = (bounds.height() - top - 4) / rows;
  for (int i = 0; i < count; ++i) {
    auto* button = new QRadioButton(items[i], group);
    button->setGeometry(8 + i / rows * width, top + i % rows * height, width, height);
  }
  return group;
}

QPushButton* Button(QWidget& window, const QRect& bounds, const QString& text) {
  auto* button = new QPushButton(text, &window);
  button->setGeometry(bounds);
  return button;
}

QPushButton* CloseButton(QWidget& window, const QRect& bounds, const QString& text) {
  QPushButton* button = Button(window, bounds, text);
  QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);
  return button;
}

QListWidget* List(QWidget& window, const QRect& bounds, const QStringList& items) {
  auto* list = new QListWidget(&window);
  list->setGeometry(bounds);
  list->addItems(items);
  return list;
}

QScrollBar* VerticalBar(QWidget& window, const QRect& bounds, int maximum, int value) {
  auto* bar = new QScrollBar(Qt::Vertical, &window);
  bar->setGeometry(bounds);
  bar->setRange(0, maximum);
  bar->setValue(value);
  return bar;
}

QCheckBox* CheckBox(QWidget& window, const QRect& bounds, const QString& text) {
  auto* box = new QCheckBox(text, &window);
  box->setGeometry(bounds);
  return box;
}

QLabel* Image(QWidget& window, const QRect& bounds) {
  auto* image = new QLabel(&window);
  image->setGeometry(bounds);
  return image;
}

}  // namespace reference
