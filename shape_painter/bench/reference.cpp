// The painter window: four shape buttons on a window whose own surface is drawn on. Each button paints its
// shape where the program's own rule places it, on a picture of the surface kept for its repaints, and says
// it in words.

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "app_shell/desktop/classic_frame.h"
#include "bench/references/reference_window.h"
#include "shape_painter/shape_geometry.h"
#include "shape_painter/shape_words.h"

namespace {

QColor ToQColor(app_shell::TColor color) {
  return QColor(app_shell::RedOf(color), app_shell::GreenOf(color), app_shell::BlueOf(color));
}

// The window's surface under its buttons.
class Surface : public QWidget {
 public:
  // The shapes are sized from the window's outer size, as the program reads it: its client area and the
  // frame.
  explicit Surface(QWidget& window) : QWidget(&window), outer_(app_shell::OuterSizeFor(window.size())) {
    setGeometry(window.rect());
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  void Paint(const shape_painter::Shape& shape) {
    const app_shell::TRect rect = shape_painter::ShapeRect(shape, outer_.width(), outer_.height());
    const QRect covered =
        QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1)).normalized();
    if (image_.isNull()) {
      image_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
      image_.fill(Qt::transparent);
    }
    if (shape.penColor) pen_ = *shape.penColor;
    const QColor brush = ToQColor(shape.brushColor);
    QPainter painter(&image_);
    switch (shape.operation) {
      case shape_painter::Operation::Ellipse:
        painter.setPen(QPen(ToQColor(pen_), 1));
        painter.setBrush(brush);
        painter.drawEllipse(QRectF(covered.x(), covered.y(), covered.width() - 1, covered.height() - 1));
        break;
      case shape_painter::Operation::FillRect:
        painter.fillRect(covered, brush);
        break;
      case shape_painter::Operation::FrameRect:
        painter.setPen(QPen(brush, 1));
        painter.drawRect(covered.adjusted(0, 0, -1, -1));
        break;
    }
    update(covered);
    // Described in words, the topmost shape last, and the new one announced.
    described_.append(QString::fromStdString(shape_painter::ShapeWords(shape, rect, pen_)));
    reference::Describe(*this, described_.join(QStringLiteral("; ")));
    reference::Announce(*this, described_.last());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!image_.isNull()) QPainter(this).drawImage(event->rect(), image_, event->rect());
  }

 private:
  QSize outer_;
  QImage image_;
  app_shell::TColor pen_ = app_shell::clBlack;
  QStringList described_;
};

}  // namespace

int main(int argc, char* argv[]) {
  return reference::Run(argc, argv, QStringLiteral("Form1"), QSize(928, 480), [](QWidget& window) {
    using namespace reference;
    Surface* surface = kWithHandlers ? new Surface(window) : nullptr;
    const std::pair<QPushButton*, const shape_painter::Shape*> buttons[] = {
        {Button(window, {488, 56, 89, 25}, QStringLiteral("Элипс")), &shape_painter::kEllipse},
        {Button(window, {488, 104, 89, 25}, QStringLiteral("Квадрат")), &shape_painter::kSquare},
        {Button(window, {488, 152, 89, 25}, QStringLiteral("Прямоугольник")), &shape_painter::kRectangle},
        {Button(window, {488, 200, 89, 25}, QStringLiteral("Рамка")), &shape_painter::kFrame}};
    for (const auto& [button, shape] : buttons)
      if (kWithHandlers)
        QObject::connect(button, &QPushButton::clicked, surface,
                         [surface, shape] { surface->Paint(*shape); });
  });
}
