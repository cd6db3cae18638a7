// Draws the tax office's letterhead that both application reports print at their top left:
// a 601 x 370 pixel, 24-bit picture.
//
//     make_membrete OUTPUT.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kWidth = 601;
constexpr int kHeight = 370;
const QColor kInk(20, 40, 90);

QFont letterheadFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A shield with the law's number, the office's emblem.
void drawShield(QPainter& painter, const QRectF& box) {
    QPainterPath shield;
    shield.moveTo(box.left(), box.top());
    shield.lineTo(box.right(), box.top());
    shield.lineTo(box.right(), box.top() + box.height() * 0.55);
    shield.quadTo(box.right(), box.bottom() - box.height() * 0.1, box.center().x(), box.bottom());
    shield.quadTo(box.left(), box.bottom() - box.height() * 0.1, box.left(),
                  box.top() + box.height() * 0.55);
    shield.closeSubpath();
    painter.setPen(QPen(kInk, 6));
    painter.setBrush(QColor(225, 232, 245));
    painter.drawPath(shield);
    painter.setFont(letterheadFont(34, true));
    painter.drawText(box.adjusted(0, 10, 0, -box.height() * 0.3), Qt::AlignCenter,
                     QStringLiteral("5127"));
}

void drawLine(QPainter& painter, int top, int height, const QFont& font, const QString& text) {
    painter.setFont(font);
    painter.drawText(QRect(170, top, kWidth - 185, height), Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_membrete OUTPUT.png\n");
        return 2;
    }
    QImage picture(kWidth, kHeight, QImage::Format_RGB888);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawShield(painter, QRectF(25, 60, 125, 160));
        painter.setPen(kInk);
        drawLine(painter, 40, 40, letterheadFont(26, true), QStringLiteral("PROVINCIA DE ORVANTO"));
        drawLine(painter, 85, 90, letterheadFont(84, true), QStringLiteral("A.R.X."));
        drawLine(painter, 180, 36, letterheadFont(24, false),
                 QStringLiteral("Plan de Facilidades de Pago"));
        drawLine(painter, 214, 36, letterheadFont(24, false), QStringLiteral("Ley Nº 5127/01"));
        painter.setPen(QPen(kInk, 4));
        painter.drawLine(25, 275, kWidth - 25, 275);
        painter.setFont(letterheadFont(22, false));
        painter.drawText(QRect(25, 285, kWidth - 50, 60), Qt::AlignCenter,
                         QStringLiteral("Casa Central: Av. Libertad 215 - Calvira"));
    }
    if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
