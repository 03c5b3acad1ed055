// The web backend under the load of many players: 100,000 accounts, 64 clients that each keep one connection and
// ask for rows, leader pages and places as fast as they are answered, with or without 4 more clients logging in
// all the while. Reports reads a second and the slowest 1 % of reads.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backend/backend.h"
#include "backend/security/password_hash.h"
#include "platform/build/build_settings.h"
#include "platform/log/log.h"
#include "platform/text/md5.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kAccounts = 100000;
constexpr int kReaders = 64;
constexpr int kLoginClients = 4;
constexpr auto kWarmUp = std::chrono::seconds(1);
constexpr auto kMeasured = std::chrono::seconds(5);
const std::string kPassword = "bench password";

// A temporary folder that lasts as long as the object. It is declared before the server in the
// benchmark, so it is destroyed after it and the database is not deleted under a live server.
class Folder {
 public:
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talvyn-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The signature is the MD5 of prefix, text and key joined in that order. The text must be the one
// the request is checked against: the id, the name or a fixed word, depending on the page.
std::string Sign(const platform::RequestDigest& digest, const std::string& text) {
  return platform::Md5Hex(digest.prefix + text + digest.client_key);
}

// Every account gets the same stored hash: making 100,000 Argon2id hashes would take hours.
void SeedAccounts(const std::filesystem::path& database) {
  // The hash is made from the MD5 of the password, not from the password itself, because that is
  // what Login sends as passhash.
  const std::string hash = backend::PasswordHasher(1, 0).Hash(platform::Md5Hex(kPassword)).value_or("");
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  // One transaction around all the rows: without it SQLite would commit each insert by itself,
  // which is far slower for 100,000 of them.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO accounts (name, password_hash, respect) VALUES (?, ?, ?)", -1, &insert, nullptr);
  // A fixed seed gives the accounts the same respect values, 0 to 4999, in each run, so results
  // can be compared.
  std::mt19937 random(7);
  for (int i = 1; i <= kAccounts; ++i) {
    const std::string name = "Player" + std::to_string(i);
    sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, hash.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 3, static_cast<int>(random() % 5000));
    sqlite3_step(insert);
    // A statement has to be reset before it can be bound and stepped again for the next row.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The certificate is verified against the given file and the host name, so the name here must be
// one the certificate covers. Keep-alive spares a TLS handshake per request, which would otherwise
// dominate the timings.
std::unique_ptr<httplib::SSLClient> MakeClient(int port, const std::filesystem::path& ca_file) {
  auto client = std::make_unique<httplib::SSLClient>("localhost", port);
  client->set_ca_cert_path(ca_file.c_str());
  client->enable_server_certificate_verification(true);
  client->set_keep_alive(true);
  client->set_tcp_nodelay(true);
  client->set_read_timeout(30);
  return client;
}

// One read of the mix the game makes while players look at rows and the leader board.
bool Read(httplib::SSLClient& client, const platform::RequestDigest& digest, std::mt19937& random) {
  // The remainder runs from 0 to 99,999, and adding 1 gives the numbers the seeded names use,
  // Player1 to Player100000.
  const int id = static_cast<int>(random() % kAccounts) + 1;
  const std::string id_text = std::to_string(id);
  httplib::Params params;
  std::string path;
  // Each of the four requests is drawn about a quarter of the time.
  switch (random() % 4) {
    case 0:
      path = "/talvyn4/userinfo.php?";
      params = {{"id", id_text}, {"hash", Sign(digest, id_text)}};
      break;
    case 1:
      path = "/talvyn4/userimage.php?";
      params = {{"username", "Player" + id_text}, {"hash", Sign(digest, "Player" + id_text)}};
      break;
    case 2:
      // Asks for one of five starting places: 0, 20, 40, 60 or 80. What is signed here is the
      // fixed word and not the place.
      path = "/talvyn4/display.php?";
      params = {{"starthash", "starthash"},
                {"start", std::to_string(20 * (random() % 5))},
                {"hash", Sign(digest, "starthash")}};
      break;
    default:
      path = "/talvyn4/getuserplace.php?";
      params = {{"id", id_text}, {"hash", Sign(digest, id_text)}};
      break;
  }
  const auto result = client.Post(path.c_str(), params);
  // The result is empty when the connection failed or timed out, so it is tested before its status
  // is read.
  return result && result->status == 200;
}

bool Login(httplib::SSLClient& client, const platform::RequestDigest& digest, std::mt19937& random) {
  const std::string name = "Player" + std::to_string(random() % kAccounts + 1);
  const httplib::Params params = {
      {"hash", Sign(digest, name)}, {"username", name}, {"passhash", platform::Md5Hex(kPassword)}};
  const auto result = client.Post("/talvyn4/tuser.php?", params);
  // Status 200 alone does not count as a login: the body must also contain the separator.
  return result && result->status == 200 && result->body.find("|,|") != std::string::npos;
}

// Failures counts reads and logins together, and read_ms also holds the times of failed reads.
struct Outcome {
  std::vector<double> read_ms;
  long failures = 0;
  long logins = 0;
};

// Runs all clients at once against one shared timetable: with the start at 0 s, counting begins at
// 1 s and no new request is begun from 6 s on. The results are merged after all threads have
// ended.
Outcome Load(int port, const std::filesystem::path& ca_file, int login_clients) {
  const platform::RequestDigest digest = platform::LoadBuildSettings().digest;
  const auto start = SteadyClock::now();
  const auto measure_from = start + kWarmUp;
  const auto stop_at = measure_from + kMeasured;
  // One list per reader, all made up front. Each thread appends only to its own, so no lock is
  // needed and none slows the timed loop.
  std::vector<std::vector<double>> latencies(kReaders);
  std::atomic<long> failures{0};
  std::atomic<long> logins{0};
  std::vector<std::thread> threads;
  threads.reserve(kReaders);
  for (int reader = 0; reader < kReaders; ++reader) {
    threads.emplace_back([&, reader] {
      auto client = MakeClient(port, ca_file);
      // Seeding by number gives each reader its own sequence, the same in each run. Login clients
      // start at 1000, clear of the readers' 0 to 63.
      std::mt19937 random(reader);
      for (auto now = SteadyClock::now(); now < stop_at; now = SteadyClock::now()) {
        const bool ok = Read(*client, digest, random);
        const auto end = SteadyClock::now();
        // A read is judged by when it began: one begun during warm-up is dropped, while one begun
        // just before the end is counted even if its answer comes later.
        if (now < measure_from) continue;
        if (!ok) ++failures;
        latencies[reader].push_back(std::chrono::duration<double, std::milli>(end - now).count());
      }
    });
  }
  for (int login = 0; login < login_clients; ++login) {
    threads.emplace_back([&, login] {
      auto client = MakeClient(port, ca_file);
      std::mt19937 random(1000 + login);
      while (SteadyClock::now() < stop_at) {
        const bool ok = Login(*client, digest, random);
        // A login is judged by when it ended, so one that began in warm-up and finished after it
        // is counted.
        if (SteadyClock::now() < measure_from) continue;
        if (ok)
          ++logins;
        else
          ++failures;
      }
    });
  }
  // The lists may be read only after this, when no thread can still append to them.
  for (auto& thread : threads) thread.join();
  Outcome outcome;
  for (auto& list : latencies) outcome.read_ms.insert(outcome.read_ms.end(), list.begin(), list.end());
  outcome.failures = failures;
  outcome.logins = logins;
  return outcome;
}

void BM_BackendReads(benchmark::State& state) {
  const int login_clients = static_cast<int>(state.range(0));
  platform::log::SetThreshold(platform::log::Level::kWarning);  // no line per request
  Folder folder;
  // The server is built before the accounts are seeded, since the seeding inserts into an accounts
  // table it does not create itself. Serving starts once the rows are committed.
  backend::Backend server(backend::ConfigFromBuild(platform::LoadBuildSettings(), folder.path()));
  SeedAccounts(folder.path() / "backend.sqlite3");
  const int port = server.Bind();
  std::thread serving([&] { server.Serve(); });
  Outcome outcome;
  for (auto _ : state) outcome = Load(port, folder.path() / "cert.pem", login_clients);
  server.Stop();
  serving.join();
  platform::log::SetThreshold(platform::log::Level::kInfo);

  std::sort(outcome.read_ms.begin(), outcome.read_ms.end());
  // Needs the sorted list. The index is rounded down: for 1000 reads the 0.99 fraction gives
  // 989.01, so entry 989 counting from 0. Without any reads the answer is 0.
  const auto percentile = [&](double fraction) {
    return outcome.read_ms.empty() ? 0.0
                                   : outcome.read_ms[static_cast<size_t>(fraction * (outcome.read_ms.size() - 1))];
  };
  const double seconds = std::chrono::duration<double>(kMeasured).count();
  state.counters["reads_per_s"] = static_cast<double>(outcome.read_ms.size()) / seconds;
  state.counters["p50_ms"] = percentile(0.50);
  state.counters["p99_ms"] = percentile(0.99);
  state.counters["max_ms"] = percentile(1.0);
  state.counters["logins_per_s"] = static_cast<double>(outcome.logins) / seconds;
  state.counters["failures"] = static_cast<double>(outcome.failures);
}
// Runs once without logins and once with 4 login clients. A single iteration is enough as Load
// itself lasts about 6 s, and real time is used because the work happens on other threads.
BENCHMARK(BM_BackendReads)->Arg(0)->Arg(kLoginClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
