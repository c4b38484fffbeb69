// The reference for start-up times: the least a Qt Widgets program does to
// show a window like the programs' own, a dialog of 789 x 544 client pixels
// that shows one picture. The picture is drawn in code at start, so that the
// program needs no file and no library beyond Qt Widgets.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int kWidth = 789;
constexpr int kHeight = 544;

QImage drawPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(70, 120, 190));
    sky.setColorAt(1, QColor(200, 225, 245));
    painter.fillRect(image.rect(), sky);
    painter.setPen(QPen(Qt::darkGreen, 3));
    painter.setBrush(QColor(90, 160, 80));
    painter.drawEllipse(QPoint(kWidth / 2, kHeight + 300), 700, 420);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 210, 60));
    painter.drawEllipse(QPoint(640, 110), 60, 60);
    return image;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Referencia");
    dialog.setFixedSize(kWidth, kHeight);
    auto* picture = new QLabel(&dialog);
    picture->setGeometry(0, 0, kWidth, kHeight);
    picture->setPixmap(QPixmap::fromImage(drawPicture()));
    dialog.show();
    return app.exec();
}
