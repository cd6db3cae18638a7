#include "CouponBookletBench.h"

#include <QImage>
#include <cstdio>
#include <vector>

#include "BenchClock.h"
#include "PaintingDevice.h"
#include "StepTimings.h"
#include "coupon/core/ValidoCuota.h"
#include "coupon/output/CouponDevice.h"
#include "coupon/output/CouponOutput.h"
#include "data/Database.h"
#include "report/ImageOutput.h"
#include "report/ReportDocument.h"

namespace ley5127::bench {

namespace {

constexpr int kLongPlan = 60;
constexpr int kBooklets = 10;
constexpr double kFirstPageBound = 1.0;
constexpr double kAllPagesBound = 3.0;

// The preview of the bench: the first page painted at screen resolution, then every other one,
// each moment taken from the command's start.
class PagingDevice final : public coupon::output::CouponDevice {
  public:
    explicit PagingDevice(int printerDotsPerInch) : printerDotsPerInch_(printerDotsPerInch) {}

    Clock::time_point start;
    double firstPage = 0;
    double allPages = 0;
    int pages = 0;

    void print(const report::ReportDocument&, const QString&) override {}
    void preview(const report::ReportDocument& booklet, QWidget*) override {
        report::renderPageImage(booklet, 0, kScreenDotsPerInch);
        firstPage = secondsBetween(start, Clock::now());
        for (int page = 1; page < booklet.pageCount(); ++page) {
            report::renderPageImage(booklet, page, kScreenDotsPerInch);
        }
        allPages = secondsBetween(start, Clock::now());
        pages = booklet.pageCount();
    }
    int dotsPerInch() const override { return printerDotsPerInch_; }

  private:
    int printerDotsPerInch_;
};

struct LongPlan {
    int nPresen;
    int desde;  // the first of its last 60 instalments
};

// The plans with 60 instalments among the presentations the generator makes long (every
// thousandth), checked as the window checks them; a type-1 plan's instalment 1 is its down
// payment, so its 60 instalments run from 2.
std::vector<LongPlan> longPlans(data::Database& db) {
    std::vector<LongPlan> plans;
    for (int nPresen = 1000; plans.size() < kBooklets && nPresen <= 100000; nPresen += 1000) {
        if (!coupon::core::ValidoCuota(db, nPresen, kLongPlan)) {
            plans.push_back(
                {nPresen, coupon::core::ValidoCuota(db, nPresen, kLongPlan + 1) ? 1 : 2});
        }
    }
    return plans;
}

}  // namespace

bool timeLongPlanBooklets(data::Database& db, const QString& programFolder,
                          int printerDotsPerInch) {
    const std::vector<LongPlan> plans = longPlans(db);
    if (plans.empty()) {
        std::fprintf(stderr, "no presentation has a plan of %d instalments\n", kLongPlan);
        return false;
    }
    PagingDevice device(printerDotsPerInch);
    const coupon::output::CouponOutput output(programFolder, device);
    std::vector<double> firstPages;
    std::vector<double> allPages;
    for (const LongPlan& plan : plans) {
        device.start = Clock::now();
        output.SalidaTalonario(
            db, plan.nPresen, plan.desde, coupon::output::CopiasTalonario::Ambas, true, nullptr,
            [] {}, [](int, int) { return true; });
        if (device.pages != 2 * kLongPlan) {
            std::fprintf(stderr, "the booklet of %d has %d pages\n", plan.nPresen, device.pages);
            return false;
        }
        firstPages.push_back(device.firstPage);
        allPages.push_back(device.allPages);
    }
    const double first = median(firstPages);
    const double all = median(allPages);
    const bool ok = first < kFirstPageBound && all < kAllPagesBound;
    std::printf(
        "Booklets of %zu plans of %d instalments, both copies (%d pages), from the command:\n"
        "  first page ready: median %.0f ms (bound %.0f ms)\n"
        "  all pages ready:  median %.0f ms (bound %.0f ms): %s\n",
        plans.size(), kLongPlan, 2 * kLongPlan, first * 1e3, kFirstPageBound * 1e3, all * 1e3,
        kAllPagesBound * 1e3, ok ? "ok" : "TOO SLOW");
    return ok;
}

}  // namespace ley5127::bench
