/*
 * Runs the outdated jobs on several threads and clears the output folder of files that no current
 * job accounts for. A job's key is a digest of its name, its recipe and its inputs' contents; a
 * key found in the old ledger, with its files still in place, is carried over without running. The
 * other jobs write into a store folder named after their key, and the results are then linked into
 * the output folder. Workers share the ledger, the report and the progress stream under one mutex,
 * and stale files are removed after the workers have ended.
 */
#include "bake/driver/oven.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "bake/driver/files.h"

namespace bake {
namespace {

constexpr auto kLedgerFile = ".ledger";
constexpr auto kLockFile = ".lock";
constexpr auto kScratchFolder = ".scratch";

// Keeps the first 16 of the 32 bytes of the SHA-256 sum, which gives 32 hexadecimal digits.
std::string Digest(std::string_view bytes) {
    unsigned char sum[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sum);
    return fmt::format("{:02x}", fmt::join(sum, sum + 16, ""));
}

/// The files that each finished job made, by the job's key.
using Ledger = std::map<std::string, std::vector<std::string>>;

// A line holds a key, a space and a path. The key ends at the first space and the path takes the
// rest, so a path may contain spaces. Without a ledger file the result is empty, which makes every
// job outdated.
Ledger ReadLedger(const fs::path& file) {
    Ledger ledger;
    std::istringstream lines(fs::exists(file) ? ReadFile(file) : "");
    for (std::string key, made; lines >> key && std::getline(lines >> std::ws, made);) ledger[key].push_back(made);
    return ledger;
}

void WriteLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [key, files] : ledger) {
        for (const std::string& made : files) text += fmt::format("{} {}\n", key, made);
    }
    WriteFile(file, text);
}

class Oven {
public:
    Oven(const OvenSettings& settings, std::ostream& progress) : settings(settings), progress(progress) {}

    BakeReport Run(const Jobs& jobs) {
        FindOutdated(jobs);
        // Written first as well, so that an interrupted bake never vouches for a file that it was replacing.
        WriteLedger(settings.out / kLedgerFile, ledger);
        BakeOutdated();
        // Now the ledger also names the files of the jobs that succeeded. A failed job has no
        // entry, so files left from its earlier version are removed as stale.
        WriteLedger(settings.out / kLedgerFile, ledger);
        RemoveStaleFiles();
        // Workers report errors in whatever order they finish; sorting makes the list repeatable.
        std::ranges::sort(report.errors);
        return report;
    }

private:
    struct Task {
        const Job* job;
        std::string key;
    };

    // Input paths are left out of the key, but the order of the inputs counts. A missing input
    // adds a fixed word instead of a digest, so the key changes once the file appears. Digests are
    // kept by path, so an input shared by many jobs is read once.
    std::string KeyOf(const Job& job) {
        std::string identity = job.name + '\n' + job.recipe + '\n';
        for (const fs::path& input : job.inputs) {
            auto [digest, isNew] = digests.try_emplace(input);
            if (isNew) digest->second = fs::is_regular_file(input) ? Digest(ReadFile(input)) : "missing";
            identity += digest->second;
        }
        return Digest(identity);
    }

    void FindOutdated(const Jobs& jobs) {
        Ledger previous = ReadLedger(settings.out / kLedgerFile);
        const auto exists = [&](const std::string& file) { return fs::exists(settings.out / file); };
        for (const Job& job : jobs) {
            const std::string key = KeyOf(job);
            // Extracting moves the entry over with its file list. An entry whose files are partly
            // gone is dropped, and its job counts as outdated.
            if (auto entry = previous.extract(key); entry && std::ranges::all_of(entry.mapped(), exists)) {
                ledger.insert(std::move(entry));
            } else {
                // Tasks point into the caller's list of jobs, which must stay unchanged until the
                // workers are done.
                outdated.push_back({&job, key});
            }
        }
    }

    // Eight threads and three tasks give three workers; a thread count of 0 still gives one. The
    // workers are joined when the vector is destroyed, before the counter they share.
    void BakeOutdated() {
        std::atomic<size_t> next = 0;
        std::vector<std::jthread> workers;
        while (workers.size() < std::min<size_t>(std::max(settings.threads, 1u), outdated.size())) {
            workers.emplace_back([&] {
                for (size_t index = next++; index < outdated.size(); index = next++) Attempt(outdated[index]);
            });
        }
    }

    // The slow work happens outside the lock. Exceptions must be caught here, since one that
    // escaped a worker's thread would end the whole program.
    void Attempt(const Task& task) {
        try {
            std::vector<std::string> files = Install(Produce(task));
            const std::scoped_lock lock(mutex);
            ledger[task.key] = std::move(files);
            progress << fmt::format("[{}/{}] Baked {}", ++report.baked, outdated.size(), task.job->name) << std::endl;
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            report.errors.push_back(fmt::format("{}: {}", task.job->name, error.what()));
        }
    }

    /// The folder that holds the task's results.
    fs::path Produce(const Task& task) const {
        const fs::path store = settings.cache.empty() ? settings.out / kScratchFolder : settings.cache;
        fs::path finished = store / task.key;
        const fs::path unfinished = store / (task.key + ".part");
        fs::create_directories(store);
        // Bakes that share a cache may want the same key at once: the second waits here, then
        // finds the finished folder.
        const FileLock lock(store / (task.key + kLockFile));
        if (!fs::exists(finished)) {
            // An interrupted or failed run can leave a partial folder behind, and a job expects an
            // empty one.
            fs::remove_all(unfinished);
            fs::create_directories(unfinished);
            task.job->run(unfinished);
            // Renaming last means that a folder under the plain key is always complete.
            fs::rename(unfinished, finished);
        }
        return finished;
    }

    std::vector<std::string> Install(const fs::path& results) const {
        std::vector<std::string> files;
        for (const fs::path& file : FilesBelow(results)) {
            const fs::path target = settings.out / files.emplace_back(file.lexically_relative(results));
            fs::create_directories(target.parent_path());
            // Neither linking nor copying replaces an existing file. Overwriting it in place would
            // also alter the stored result that it may be linked to.
            fs::remove(target);
            std::error_code onAnotherDisk;
            fs::create_hard_link(file, target, onAnotherDisk);
            if (onAnotherDisk) fs::copy_file(file, target);
        }
        return files;
    }

    void RemoveStaleFiles() const {
        // The installed files survive this, because a hard link keeps the content when its other
        // name goes.
        fs::remove_all(settings.out / kScratchFolder);
        std::set<std::string> wanted{kLedgerFile, kLockFile};
        for (const auto& [key, files] : ledger) wanted.insert(files.begin(), files.end());
        for (const fs::path& file : FilesBelow(settings.out)) {
            if (!wanted.contains(file.lexically_relative(settings.out))) fs::remove(file);
        }
    }

    const OvenSettings& settings;
    std::ostream& progress;
    std::map<fs::path, std::string> digests;
    std::vector<Task> outdated;
    std::mutex mutex;  // guards progress, ledger and report while the workers run
    Ledger ledger;
    BakeReport report;
};

}  // namespace

BakeReport Bake(const Jobs& jobs, const OvenSettings& settings, std::ostream& progress) {
    // Baking deletes whatever it did not make, so it must never be let loose on somebody's folder.
    if (!fs::exists(settings.out / kLockFile) && !FilesBelow(settings.out).empty()) {
        throw std::runtime_error(settings.out.string() + " holds files that were not baked");
    }
    fs::create_directories(settings.out);
    // Held until Run has returned, so two bakes cannot change the same folder at once. The file
    // stays behind and marks the folder as baked for the check above.
    const FileLock lock(settings.out / kLockFile);
    return Oven(settings, progress).Run(jobs);
}

}  // namespace bake
