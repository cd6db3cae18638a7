#pragma once

#include <QDir>
#include <QTest>
#include <QTreeWidget>

namespace ley5127::testing {

inline QTreeWidgetItem* folderItem(QTreeWidget& list, const QString& caption) {
    const auto found = list.findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Clicks a folder of the picker's folder list once, or twice to open it.
inline void clickFolder(QTreeWidget& list, QTreeWidgetItem* item, bool twice) {
    list.scrollToItem(item);
    const QPoint centre = list.visualItemRect(item).center();
    // A double click reaches a widget as a click followed by a double-click event.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centre);
    if (twice) {
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centre);
    }
}

// The folders on the way from the root of folder's drive down to it ("C:" on Windows is the
// root, which the list shows as "C:\\").
inline QStringList foldersBelowRoot(const QString& folder) {
    const QString path = QDir(folder).absolutePath();  // "/..." or "C:/..."
    return path.mid(path.indexOf(QLatin1Char('/')) + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// Opens, from the root, each folder on the way down to folder, as a user would.
inline void openFolderFromRoot(QTreeWidget& list, const QString& folder) {
    for (const QString& part : foldersBelowRoot(folder)) {
        clickFolder(list, folderItem(list, part), true);
    }
}

}  // namespace ley5127::testing
