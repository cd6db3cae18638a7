// The folder the location strip remembers: what a link keeps of the typed text, and which picked
// folders the box and Camino hold whole.
#include <gtest/gtest.h>

#include <QDir>

#include "location/core/RememberedFolder.h"
#include "support/QtPrinters.h"

namespace ley5127::location::core {
namespace {

const QString kSeparator = QDir::separator();
// The separator of the other platforms, an ordinary character of a name here.
const QString kOtherSeparator =
    kSeparator == QLatin1String("/") ? QStringLiteral("\\") : QStringLiteral("/");

TEST(RememberedFolder, DropsOneTrailingSeparatorOfThePlatform) {
    const QString folder = QStringLiteral("Sistemas") + kSeparator + QStringLiteral("Ley5127");
    const struct {
        const char* typed;
        QString text;
        QString remembered;
    } cases[] = {
        {"no separator", folder, folder},
        {"one", folder + kSeparator, folder},
        {"two keep one", folder + kSeparator + kSeparator, folder + kSeparator},
        {"inside only", kSeparator + folder, kSeparator + folder},
        {"the other platform's", folder + kOtherSeparator, folder + kOtherSeparator},
        // The root: its data folder is formed from the text as typed, and again from "".
        {"the separator alone", kSeparator, QString()},
        {"empty", QString(), QString()},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.typed);
        EXPECT_EQ(folderToRemember(step.text), step.remembered);
    }
}

TEST(RememberedFolder, HoldsFoldersOfUpToSeventyCharacters) {
    const struct {
        const char* folder;
        QString text;
        bool fits;
    } cases[] = {
        {"empty", QString(), true},
        {"70 characters", QString(70, QLatin1Char('x')), true},
        {"71 characters", QString(71, QLatin1Char('x')), false},
        // Counted as the box counts them: an accented letter is one character.
        {"70 accented letters", QString(70, QChar(0x00E1)), true},
        {"71 accented letters", QString(71, QChar(0x00F1)), false},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.folder);
        EXPECT_EQ(fitsRemembered(step.text), step.fits);
    }
}

}  // namespace
}  // namespace ley5127::location::core
