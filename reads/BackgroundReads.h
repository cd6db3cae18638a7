// The program's reads of the moratorium tables, run on a thread of their own so that no window
// waits for a pass over a file on a slow share.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "reads/ReadTicket.h"

namespace ley5127::data {
class Database;
}

namespace ley5127::reads {

// Reads run one at a time, on one thread that owns a connection of its own to the local
// database (opened there at the first read): the clerk's requests in the order they came, then
// the reads made ahead of time. A request that arrives while a read ahead passes over a file
// waits for that pass, which it then finds done, instead of reading the file a second time.
// Values cross back to the thread that asked, never an open result.
class BackgroundReads : public QObject {
    Q_OBJECT

  public:
    using Opener = std::function<std::unique_ptr<data::Database>()>;
    using Read = std::function<void(data::Database&)>;

    explicit BackgroundReads(Opener open, QObject* parent = nullptr);
    // Reads over db's file, with db's index cache and settle times: what the program runs
    // beside its own connection.
    static std::unique_ptr<BackgroundReads> sharing(const data::Database& db);
    // Cancels every read and waits for the thread.
    ~BackgroundReads() override;
    BackgroundReads(const BackgroundReads&) = delete;
    BackgroundReads& operator=(const BackgroundReads&) = delete;

    // Runs read on the thread; `done` is called with its value on this object's thread, which
    // is receiver's, or `failed` with its error. Neither is called when the read was cancelled or
    // receiver is gone by then.
    template <class T>
    ReadTicket request(QObject* receiver, std::function<T(data::Database&)> read,
                       std::function<void(T)> done,
                       std::function<void(std::exception_ptr)> failed) {
        ReadTicket ticket;
        enqueueRead<T>(ticket, receiver, std::move(read), std::move(done), std::move(failed));
        return ticket;
    }

    // Hands a part of what a read in parts has read so far to the thread that asked; false once
    // the read is cancelled, when it should stop.
    template <class Part>
    using HandOn = std::function<bool(Part)>;

    // As request, for a read that hands on parts of its value as it goes (rows read so far, for
    // a window that shows them while the rest are read): `part` is called with each, in order and
    // before `done`, on receiver's thread. None is called once the read is cancelled.
    template <class T, class Part>
    ReadTicket requestInParts(QObject* receiver,
                              std::function<T(data::Database&, const HandOn<Part>&)> read,
                              std::function<void(Part)> part, std::function<void(T)> done,
                              std::function<void(std::exception_ptr)> failed) {
        ReadTicket ticket;
        QPointer<QObject> guard(receiver);
        const HandOn<Part> handOn = [this, ticket, guard, part = std::move(part)](Part value) {
            if (ticket.cancelled()) {
                return false;
            }
            deliver(guard, ticket,
                    [part, shared = std::make_shared<Part>(std::move(value))] { part(*shared); });
            return true;
        };
        enqueueRead<T>(
            ticket, receiver,
            [read = std::move(read), handOn](data::Database& db) { return read(db, handOn); },
            std::move(done), std::move(failed));
        return ticket;
    }

    // The reads made ahead of time whenever a moratorium folder is ready (readAhead): each
    // runs after every request waiting, and errors of theirs are kept quiet.
    void setAheadReads(std::vector<Read> reads);
    // Queues the reads ahead, unless they already wait.
    void readAhead();
    // While held, the reads ahead wait in their queue (and count as reads to wait for); requests
    // still run. The program holds them while its main window is put on the screen.
    void holdAheadReads(bool held);

    // True while a read runs or waits, or what it read waits to be handed over.
    bool busy() const;

  signals:
    // A pass over a file under way, for the clerk: the file's name and how far it has got.
    void passProgressed(const QString& fileName, int percent);
    // The reads ahead began (true) or all ended (false).
    void readingAhead(bool running);

  private:
    template <class T>
    struct Outcome {
        std::shared_ptr<T> value;
        std::exception_ptr error;
    };
    // The thread's connection: opened at the first read, its links made to follow the stored
    // ones; throws what went wrong.
    using Connection = std::function<data::Database&()>;
    struct Job {
        ReadTicket ticket;
        bool ahead = false;
        std::function<void(const Connection&)> run;
    };

    // Queues read under ticket, its value or error to be delivered to receiver.
    template <class T>
    void enqueueRead(const ReadTicket& ticket, QObject* receiver,
                     std::function<T(data::Database&)> read, std::function<void(T)> done,
                     std::function<void(std::exception_ptr)> failed) {
        QPointer<QObject> guard(receiver);
        enqueue(Job{ticket, false,
                    [this, ticket, guard, read = std::move(read), done = std::move(done),
                     failed = std::move(failed)](const Connection& connection) {
                        auto outcome = std::make_shared<Outcome<T>>();
                        try {
                            outcome->value = std::make_shared<T>(read(connection()));
                        } catch (...) {
                            outcome->error = std::current_exception();
                        }
                        deliver(guard, ticket, [outcome, done, failed] {
                            if (outcome->value) {
                                done(std::move(*outcome->value));
                            } else {
                                failed(outcome->error);
                            }
                        });
                    }});
    }

    void enqueue(Job job);
    // Calls `handOver` on this object's thread (the receiver's) unless the ticket is cancelled
    // or the receiver gone by then.
    void deliver(QPointer<QObject> receiver, ReadTicket ticket, std::function<void()> handOver);
    void runThread();
    bool nextJob(Job& job);
    void runJob(const Job& job, std::unique_ptr<data::Database>& db);

    Opener open_;
    std::vector<Read> aheadReads_;  // set on the GUI thread before any readAhead
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> requests_;
    std::deque<Job> ahead_;
    int running_ = 0;
    int undelivered_ = 0;  // values and errors posted, not yet handed over
    bool aheadHeld_ = false;
    bool stopping_ = false;
    bool aheadRunning_ = false;  // the thread's own
    ReadTicket current_;         // the job under way, cancelled when the reads stop
    std::thread thread_;
};

}  // namespace ley5127::reads
