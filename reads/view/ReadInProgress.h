// A window's read under way: its commands disabled, and after a moment what is being read, with
// "Cancelar".
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

#include "reads/ReadTicket.h"

class QProgressDialog;
class QWidget;

namespace ley5127::reads {
class BackgroundReads;
}

namespace ley5127::reads::view {

// While one read of a window runs: the controls that would start another are disabled; after
// kShowAfter a window-modal progress dialog says what is read and how far ("Leyendo
// t591Det.dbf… 45 %") and offers "Cancelar" (and Esc), which cancels the read at once. The
// window repaints and moves meanwhile. Destroyed with the read under way (the window closing),
// it cancels it and gives the controls back.
class ReadInProgress : public QObject {
    Q_OBJECT

  public:
    static constexpr int kShowAfterMs = 300;

    // Whether the dialog comes after kShowAfter, or the read is only seen in its disabled
    // controls (a read that leaves the rest of the window at the clerk's disposal).
    enum class Progress { Shown, Quiet };

    // controls: disabled now, given back their state by end().
    ReadInProgress(QWidget& window, BackgroundReads& reads, QList<QWidget*> controls,
                   Progress progress = Progress::Shown);
    ~ReadInProgress() override;
    ReadInProgress(const ReadInProgress&) = delete;
    ReadInProgress& operator=(const ReadInProgress&) = delete;

    // The read this shows: cancelled with the dialog.
    void follow(ReadTicket ticket) { ticket_ = std::move(ticket); }
    // The read ended (its value or error arrived): the controls come back, the dialog goes.
    void end();
    bool running() const { return running_; }

  signals:
    // The clerk cancelled the read; the controls are back.
    void cancelled();

  private:
    void showDialog();
    void showPass(const QString& fileName, int percent);

    QWidget& window_;
    QList<QPointer<QWidget>> controls_;
    QList<bool> wasEnabled_;
    ReadTicket ticket_;
    QTimer showTimer_;
    QPointer<QProgressDialog> dialog_;
    QString lastText_;
    int lastPercent_ = 0;
    bool running_ = true;
};

}  // namespace ley5127::reads::view
