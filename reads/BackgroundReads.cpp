#include "reads/BackgroundReads.h"

#include <QFileInfo>
#include <QMetaObject>

#include "data/Database.h"
#include "data/dbf/PassWatch.h"

namespace ley5127::reads {

BackgroundReads::BackgroundReads(Opener open, QObject* parent)
    : QObject(parent), open_(std::move(open)), thread_([this] { runThread(); }) {}

std::unique_ptr<BackgroundReads> BackgroundReads::sharing(const data::Database& db) {
    return std::make_unique<BackgroundReads>(
        [path = db.path(), indexes = db.sharedIndexCache(), settle = db.settleTimes()] {
            return data::Database::open(path, data::Database::kBusyWait, indexes, settle);
        });
}

BackgroundReads::~BackgroundReads() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        current_.cancel();
        requests_.clear();
        ahead_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void BackgroundReads::setAheadReads(std::vector<Read> reads) {
    const std::lock_guard lock(mutex_);
    aheadReads_ = std::move(reads);
}

void BackgroundReads::readAhead() {
    {
        const std::lock_guard lock(mutex_);
        if (!ahead_.empty()) {
            return;
        }
        for (const Read& read : aheadReads_) {
            ahead_.push_back(Job{ReadTicket(), true, [read](const Connection& connection) {
                                     // Only a head start: the request that needs the same
                                     // read reports what went wrong.
                                     try {
                                         read(connection());
                                     } catch (...) {
                                     }
                                 }});
        }
    }
    wake_.notify_all();
}

void BackgroundReads::holdAheadReads(bool held) {
    {
        const std::lock_guard lock(mutex_);
        aheadHeld_ = held;
    }
    wake_.notify_all();
}

bool BackgroundReads::busy() const {
    const std::lock_guard lock(mutex_);
    return running_ > 0 || undelivered_ > 0 || !requests_.empty() || !ahead_.empty();
}

void BackgroundReads::enqueue(Job job) {
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(std::move(job));
    }
    wake_.notify_all();
}

void BackgroundReads::deliver(QPointer<QObject> receiver, ReadTicket ticket,
                              std::function<void()> handOver) {
    {
        const std::lock_guard lock(mutex_);
        ++undelivered_;
    }
    QMetaObject::invokeMethod(
        this,
        [this, receiver = std::move(receiver), ticket = std::move(ticket),
         handOver = std::move(handOver)] {
            {
                const std::lock_guard lock(mutex_);
                --undelivered_;
            }
            if (receiver && !ticket.cancelled()) {
                handOver();
            }
        },
        Qt::QueuedConnection);
}

bool BackgroundReads::nextJob(Job& job) {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] {
        return stopping_ || !requests_.empty() || (!ahead_.empty() && !aheadHeld_);
    });
    if (stopping_) {
        return false;
    }
    std::deque<Job>& queue = requests_.empty() ? ahead_ : requests_;
    job = std::move(queue.front());
    queue.pop_front();
    current_ = job.ticket;
    ++running_;
    return true;
}

void BackgroundReads::runThread() {
    std::unique_ptr<data::Database> db;
    Job job;
    while (nextJob(job)) {
        if (job.ahead && !std::exchange(aheadRunning_, true)) {
            emit readingAhead(true);
        }
        if (!job.ticket.cancelled()) {
            runJob(job, db);
        }
        bool aheadEnded = false;
        {
            const std::lock_guard lock(mutex_);
            current_ = ReadTicket();
            aheadEnded = aheadRunning_ && ahead_.empty();
        }
        if (aheadEnded) {
            aheadRunning_ = false;
            emit readingAhead(false);
        }
        job = Job{};
        // Only now idle: whoever waits for the reads to end finds the end told.
        const std::lock_guard lock(mutex_);
        --running_;
    }
    // The connection is closed here, on the thread that used it.
}

void BackgroundReads::runJob(const Job& job, std::unique_ptr<data::Database>& db) {
    int shown = -1;
    QString shownFile;
    const ReadTicket ticket = job.ticket;
    auto watchJob = [&](data::Database& connection) {
        data::dbf::PassWatch& watch = connection.passWatch();
        watch.stopRequested = [ticket] { return ticket.cancelled(); };
        watch.progress = [this, &shown, &shownFile](const QString& path, std::uint64_t done,
                                                    std::uint64_t total) {
            const int percent = total == 0 ? 100 : static_cast<int>(done * 100 / total);
            const QString file = QFileInfo(path).fileName();
            if (percent != shown || file != shownFile) {
                shown = percent;
                shownFile = file;
                emit passProgressed(file, percent);
            }
        };
    };
    const Connection connection = [&]() -> data::Database& {
        if (!db) {
            db = open_();
        }
        watchJob(*db);
        db->tableDefs().followStored();
        return *db;
    };
    job.run(connection);
    if (db) {
        db->passWatch() = data::dbf::PassWatch{};
    }
}

}  // namespace ley5127::reads
