#include "PictureControl_p.h"

#include <QFileInfo>
#include <QPainter>

#include "BoundData.h"
#include "LayoutStatement.h"
#include "RenderContext.h"
#include "ReportError.h"
#include "TwipUnits.h"

namespace ley5127::report {

namespace {

// Null when the value holds no picture; throws when it holds bytes that are not one.
QImage decodeColumnPicture(const QVariant& value, const QString& controlName) {
    if (value.isNull()) {
        return {};
    }
    QImage picture = QImage::fromData(value.toByteArray());
    if (picture.isNull()) {
        throw ReportError(QStringLiteral("La columna del control %1 no tiene una imagen legible.")
                              .arg(controlName));
    }
    return picture;
}

double dotsPerInch(int dotsPerMeter) {
    return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
}

}  // namespace

std::unique_ptr<Control> PictureControl::fromLayout(ControlDefinition& definition) {
    const QRect box = definition.statement.requireBox();
    QImage picture;
    if (const auto source = definition.statement.take(QStringLiteral("source"))) {
        const QString path = QFileInfo(definition.baseDir, *source).filePath();
        if (!picture.load(path)) {
            definition.statement.fail(QStringLiteral("no se puede leer la imagen «%1»").arg(path));
        }
    }
    QString column = definition.statement.take(QStringLiteral("column")).value_or(QString());
    const Fit fit =
        definition.statement
            .takeChoice<Fit>(QStringLiteral("fit"),
                             {{"stretch", Fit::Stretch}, {"zoom", Fit::Zoom}, {"clip", Fit::Clip}})
            .value_or(Fit::Stretch);
    return std::make_unique<PictureControl>(definition.name, box, std::move(picture),
                                            std::move(column), fit);
}

QStringList PictureControl::dataColumns() const {
    return column_.isEmpty() ? QStringList{} : QStringList{column_};
}

void PictureControl::checkData(const BoundData& data) const {
    if (column_.isEmpty()) {
        return;
    }
    for (int row = 0; row < data.rowCount(); ++row) {
        decodeColumnPicture(data.value(row, column_), name());
    }
}

QImage PictureControl::pictureFor(const RenderContext& context) const {
    if (!column_.isEmpty()) {
        return decodeColumnPicture(context.columnValue(column_), name());
    }
    if (const QImage* set = context.values ? context.values->picture(name()) : nullptr) {
        return *set;
    }
    return picture_;
}

QRectF PictureControl::targetRect(const QImage& picture) const {
    const QRectF area(box());
    switch (fit_) {
        case Fit::Stretch:
            return area;
        case Fit::Zoom: {
            QSizeF size = QSizeF(picture.size()).scaled(area.size(), Qt::KeepAspectRatio);
            return {area.left() + (area.width() - size.width()) / 2.0,
                    area.top() + (area.height() - size.height()) / 2.0, size.width(),
                    size.height()};
        }
        case Fit::Clip:
            return {
                area.topLeft(),
                QSizeF(picture.width() * kTwipsPerInch / dotsPerInch(picture.dotsPerMeterX()),
                       picture.height() * kTwipsPerInch / dotsPerInch(picture.dotsPerMeterY()))};
    }
    return area;
}

void PictureControl::paint(QPainter& painter, const RenderContext& context) const {
    const QImage picture = pictureFor(context);
    if (picture.isNull() || box().isEmpty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (fit_ == Fit::Clip) {
        painter.setClipRect(QRectF(box()), Qt::IntersectClip);
    }
    painter.drawImage(targetRect(picture), picture);
    painter.restore();
}

}  // namespace ley5127::report
