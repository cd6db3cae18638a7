#include "LayoutParser_p.h"

#include <QSet>
#include <QStringList>

#include "LayoutStatement.h"
#include "Pagination_p.h"
#include "ReportError.h"
#include "TextStyle.h"
#include "TwipUnits.h"

namespace ley5127::report {

namespace {

QPageSize readPaper(LayoutStatement& statement) {
    const auto text = statement.take(QStringLiteral("paper"));
    if (!text) {
        return QPageSize(QPageSize::A4);
    }
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageSizeId = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(pageSizeId).compare(*text, Qt::CaseInsensitive) == 0) {
            return QPageSize(pageSizeId);
        }
    }
    const QStringList sides = text->split(u'x');
    bool widthOk = false;
    bool heightOk = false;
    const int width = sides.size() == 2 ? sides[0].toInt(&widthOk) : 0;
    const int height = sides.size() == 2 ? sides[1].toInt(&heightOk) : 0;
    if (!widthOk || !heightOk || width <= 0 || height <= 0) {
        statement.fail(QStringLiteral("«paper» debe ser un papel como A4, Letter o Legal, o "
                                      "ancho x alto en twips como 12240x20160; no «%1»")
                           .arg(*text));
    }
    return QPageSize(QSizeF(width / kTwipsPerInch, height / kTwipsPerInch), QPageSize::Inch,
                     QString(), QPageSize::ExactMatch);
}

class Parser {
  public:
    Parser(QString sourceName, QDir baseDir, const ControlKinds& kinds)
        : layout_(std::make_shared<ReportLayout>()), baseDir_(std::move(baseDir)), kinds_(kinds) {
        layout_->sourceName = std::move(sourceName);
    }

    void read(LayoutStatement& statement) {
        const QString& keyword = statement.keyword();
        if (reportLine_ == 0 && keyword != QLatin1String("report")) {
            statement.fail(QStringLiteral("un diseño empieza con la línea «report»"));
        }
        if (keyword == QLatin1String("report")) {
            readReport(statement);
        } else if (keyword == QLatin1String("margins")) {
            readMargins(statement);
        } else if (keyword == QLatin1String("font")) {
            readDefaultFont(statement);
        } else if (keyword == QLatin1String("section")) {
            readSection(statement);
        } else if (const ControlFactory* factory = kinds_.find(keyword)) {
            readControl(statement, *factory);
        } else {
            statement.fail(QStringLiteral("palabra clave desconocida «%1»").arg(keyword));
        }
        statement.finish();
    }

    std::shared_ptr<const ReportLayout> finish() {
        if (reportLine_ == 0) {
            throw LayoutError(layout_->sourceName, 0, QStringLiteral("el diseño está vacío"));
        }
        if (const auto problem = pageRoomProblem(*layout_)) {
            throw LayoutError(layout_->sourceName, reportLine_, *problem);
        }
        return layout_;
    }

  private:
    void beforeSections(const LayoutStatement& statement) const {
        if (current_) {
            statement.fail(
                QStringLiteral("«%1» va antes de las secciones").arg(statement.keyword()));
        }
    }

    void readReport(LayoutStatement& statement) {
        if (reportLine_ != 0) {
            statement.fail(QStringLiteral("la línea «report» está repetida"));
        }
        reportLine_ = statement.line();
        PageSetup& page = layout_->page;
        layout_->caption = statement.take(QStringLiteral("caption")).value_or(QString());
        page.paper = readPaper(statement);
        page.orientation =
            statement
                .takeChoice<QPageLayout::Orientation>(
                    QStringLiteral("orientation"),
                    {{"portrait", QPageLayout::Portrait}, {"landscape", QPageLayout::Landscape}})
                .value_or(QPageLayout::Portrait);
        page.printableWidth = statement.takeInteger(QStringLiteral("width"), 1).value_or(0);
    }

    void readMargins(LayoutStatement& statement) {
        beforeSections(statement);
        QMargins& margins = layout_->page.marginsTwips;
        margins.setLeft(statement.takeInteger(QStringLiteral("left")).value_or(margins.left()));
        margins.setTop(statement.takeInteger(QStringLiteral("top")).value_or(margins.top()));
        margins.setRight(statement.takeInteger(QStringLiteral("right")).value_or(margins.right()));
        margins.setBottom(
            statement.takeInteger(QStringLiteral("bottom")).value_or(margins.bottom()));
    }

    void readDefaultFont(LayoutStatement& statement) {
        beforeSections(statement);
        const QString family =
            statement.take(QStringLiteral("name")).value_or(defaultText_.font.family());
        const double points = statement.takePositiveNumber(QStringLiteral("size"))
                                  .value_or(defaultText_.font.pixelSize() / kTwipsPerPoint);
        defaultText_.font = reportFont(family, points);
    }

    void readSection(LayoutStatement& statement) {
        const QString name = statement.takeWord(QStringLiteral("el tipo de sección"));
        const auto kind = sectionKindFromName(name);
        if (!kind) {
            statement.fail(QStringLiteral("sección desconocida «%1»; puede ser ReportHeader, "
                                          "PageHeader, Detail, PageFooter o ReportFooter")
                               .arg(name));
        }
        auto& declared = declared_[static_cast<std::size_t>(*kind)];
        if (declared) {
            statement.fail(QStringLiteral("la sección %1 está repetida").arg(name));
        }
        declared = true;
        current_ = &layout_->section(*kind);
        current_->height = statement.requireInteger(QStringLiteral("height"));
    }

    void readControl(LayoutStatement& statement, const ControlFactory& factory) {
        if (!current_) {
            statement.fail(
                QStringLiteral("«%1» debe ir dentro de una sección").arg(statement.keyword()));
        }
        const QString name = statement.takeWord(QStringLiteral("el nombre del control"));
        if (names_.contains(name.toCaseFolded())) {
            statement.fail(QStringLiteral("ya hay un control llamado «%1»").arg(name));
        }
        names_.insert(name.toCaseFolded());
        ControlDefinition definition{statement, name, defaultText_, baseDir_};
        current_->controls.push_back(factory(definition));
    }

    std::shared_ptr<ReportLayout> layout_;
    QDir baseDir_;
    const ControlKinds& kinds_;
    TextStyle defaultText_;
    int reportLine_ = 0;
    ReportSection* current_ = nullptr;
    std::array<bool, kAllSectionKinds.size()> declared_{};
    QSet<QString> names_;
};

}  // namespace

std::shared_ptr<const ReportLayout> parseLayout(const QString& text, const QString& sourceName,
                                                const QDir& baseDir, const ControlKinds& kinds) {
    Parser parser(sourceName, baseDir, kinds);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        LayoutStatement statement =
            LayoutStatement::parse(lines.at(i), sourceName, static_cast<int>(i + 1));
        if (!statement.isEmpty()) {
            parser.read(statement);
        }
    }
    return parser.finish();
}

}  // namespace ley5127::report
