// Writes a sample coupon (instalment 2 of a financed plan, the taxpayer's copy) as PDF and as a
// 150 dpi picture, and the booklet of a type-2 plan from its down payment with both copies as
// PDF, for a person to look at their layout.
//
//     coupon_sample OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <cstdio>

#include "coupon/core/Consulta.h"
#include "coupon/core/CouponFixture.h"
#include "coupon/output/CouponOutput.h"
#include "report/ImageOutput.h"
#include "report/PdfOutput.h"
#include "support/CouponProgram.h"
#include "support/RecordingDevice.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    using namespace ley5127::coupon;
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(output.path());

    testing::CouponProgram program;
    testing::RecordingDevice device;
    const ley5127::coupon::core::CouponQuery query =
        ley5127::coupon::core::Consulta(program.db(), testing::kTypeOnePlan, 2);
    ley5127::coupon::output::CouponOutput(program.folder(), device)
        .SalidaCupon(program.db(), query, ley5127::coupon::output::Destino::Impresora, true,
                     nullptr, [] {});
    const auto& copy = device.copies.last().document;
    ley5127::report::writePdf(copy, output.filePath(QStringLiteral("coupon.pdf")));
    ley5127::report::renderPageImage(copy, 0, 150).save(output.filePath("coupon.png"));
    device.copies.clear();
    ley5127::coupon::output::CouponOutput(program.folder(), device)
        .SalidaTalonario(program.db(), testing::kTypeTwoPlan, 0,
                         ley5127::coupon::output::CopiasTalonario::Ambas, true, nullptr, [] {}, {});
    ley5127::report::writePdf(device.copies.last().document,
                              output.filePath(QStringLiteral("booklet.pdf")));
    std::printf("wrote %s and booklet.pdf\n",
                qPrintable(output.filePath(QStringLiteral("coupon.pdf"))));
    return 0;
}
