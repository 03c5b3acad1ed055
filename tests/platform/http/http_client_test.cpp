#include "platform/http/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/scene/dispatcher.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"
#include "web_support/tls_test_server.h"

namespace {

using namespace std::chrono_literals;
using platform::HttpClientSettings;
using platform::HttpReply;
using platform::HttpRequest;
using platform::HttpTransfer;

// A client whose replies reach the test's own "main thread", which pumps them while it waits.
class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() : server_(folder_.path()) {}

  std::unique_ptr<platform::HttpClient> Client(HttpClientSettings settings = {}) {
    if (settings.caFile.empty()) settings.caFile = server_.certificate();
    return platform::OpenHttpClient(std::move(settings),
                                    [this](std::function<void()> action) { main_thread_.Enqueue(std::move(action)); });
  }

  // Runs the main thread's queue until every transfer is done, or gives up after a generous while.
  void Pump(const std::vector<std::shared_ptr<HttpTransfer>>& transfers) {
    const auto give_up = std::chrono::steady_clock::now() + 30s;
    auto all_done = [&] {
      return std::all_of(transfers.begin(), transfers.end(), [](const auto& t) { return t->done(); });
    };
    while (!all_done() && std::chrono::steady_clock::now() < give_up) {
      main_thread_.RunPending();
      std::this_thread::sleep_for(2ms);
    }
  }
  HttpReply Fetch(platform::HttpClient& client, HttpRequest request) {
    std::shared_ptr<HttpTransfer> transfer = client.Send(std::move(request));
    Pump({transfer});
    EXPECT_TRUE(transfer->done());
    return transfer->reply();
  }

  test_support::TempFolder folder_;
  test_support::TlsTestServer server_;
  platform::MainThreadDispatcher main_thread_;
};

TEST_F(HttpClientTest, GetsAChunkedReplyAndPostsFormsInTheirOrder) {
  server_.routes().Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
      if (offset >= 3000) {
        sink.done();
      } else {
        const std::string piece(1000, static_cast<char>('a' + offset / 1000));
        sink.write(piece.data(), piece.size());
      }
      return true;
    });
  });
  server_.routes().Post("/form", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.body + "|" + request.get_header_value("Content-Type"), "text/plain");
  });
  server_.routes().Post("/upload", [](const httplib::Request& request, httplib::Response& response) {
    const httplib::MultipartFormData picture = request.get_file_value("fileUpload");
    response.set_content(request.get_file_value("username").content + "|" + picture.filename + "|" +
                             picture.content_type + "|" + std::to_string(picture.content.size()),
                         "text/plain");
  });
  server_.Start();
  std::unique_ptr<platform::HttpClient> client = Client();

  const HttpReply chunked = Fetch(*client, HttpRequest::Get(server_.url("/chunked")));
  EXPECT_TRUE(chunked.ok) << chunked.error;
  EXPECT_EQ(chunked.status, 200);
  EXPECT_EQ(chunked.body, std::string(1000, 'a') + std::string(1000, 'b') + std::string(1000, 'c'));

  const HttpReply form =
      Fetch(*client, HttpRequest::Post(server_.url("/form"), {{"username", "Иван & Co=1"}, {"hash", "ab12"}}));
  EXPECT_EQ(form.body, "username=%D0%98%D0%B2%D0%B0%D0%BD%20%26%20Co%3D1&hash=ab12|application/x-www-form-urlencoded");

  const HttpReply upload =
      Fetch(*client,
            HttpRequest::Post(server_.url("/upload"), {{"username", "T_User7"}},
                              platform::FilePart{"fileUpload", "screenShot.png", "image/png", {0x89, 'P', 'N', 'G'}}));
  EXPECT_EQ(upload.body, "T_User7|screenShot.png|image/png|4");
}

TEST_F(HttpClientTest, RefusesAServerWhoseCertificateIsNotTheTrustedOne) {
  server_.routes().Get(
      "/", [](const httplib::Request&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
  server_.Start();
  test_support::TempFolder other;
  const std::filesystem::path stranger = other.path() / "cert.pem";
  ASSERT_TRUE(test_support::MakeLocalhostCertificate(stranger, other.path() / "key.pem"));

  const HttpReply reply = Fetch(*Client({.caFile = stranger}), HttpRequest::Get(server_.url("/")));
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(reply.body.empty());
  EXPECT_FALSE(reply.error.empty());
}

// Each way a transfer can go wrong ends in a failed reply with a reason, never in a hang or a partial body.
TEST_F(HttpClientTest, OversizedSlowRefusedAndErrorRepliesFailCleanly) {
  server_.routes().Get("/big", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(5000, 'x'), "text/plain");
  });
  server_.routes().Get("/big-chunked", [](const httplib::Request&, httplib::Response& response) {
    response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
      const std::string piece(1000, 'y');
      if (offset >= 6000)
        sink.done();
      else
        sink.write(piece.data(), piece.size());
      return true;
    });
  });
  server_.routes().Get("/slow", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(1500ms);
    response.set_content("late", "text/plain");
  });
  server_.routes().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("no such page", "text/plain");
  });
  server_.Start();
  std::unique_ptr<platform::HttpClient> client =
      Client({.caFile = server_.certificate(), .timeLimit = 400ms, .maxReplyBytes = 4096});

  const HttpReply big = Fetch(*client, HttpRequest::Get(server_.url("/big")));
  EXPECT_FALSE(big.ok);
  EXPECT_TRUE(big.body.empty());
  EXPECT_NE(big.error.find("4096"), std::string::npos) << big.error;

  // A chunked reply tells no length beforehand: it is cut off when it grows too long.
  const HttpReply big_chunked = Fetch(*client, HttpRequest::Get(server_.url("/big-chunked")));
  EXPECT_FALSE(big_chunked.ok);
  EXPECT_TRUE(big_chunked.body.empty());
  EXPECT_NE(big_chunked.error.find("4096"), std::string::npos) << big_chunked.error;

  const HttpReply slow = Fetch(*client, HttpRequest::Get(server_.url("/slow")));
  EXPECT_FALSE(slow.ok);
  EXPECT_FALSE(slow.error.empty());

  const HttpReply missing = Fetch(*client, HttpRequest::Get(server_.url("/missing")));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_TRUE(missing.body.empty());

  const std::string address = server_.url("/big");
  server_.Stop();  // the server is gone: nothing listens on its port any more
  const HttpReply gone = Fetch(*client, HttpRequest::Get(address));
  EXPECT_FALSE(gone.ok);
  EXPECT_FALSE(gone.error.empty());
  EXPECT_EQ(client->inFlight(), 0u);
}

TEST_F(HttpClientTest, ManyRequestsInFlightEachGetTheirOwnReply) {
  server_.routes().Get(R"(/echo/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    std::this_thread::sleep_for(20ms);
    response.set_content(request.matches[1].str(), "text/plain");
  });
  server_.Start();
  std::unique_ptr<platform::HttpClient> client = Client();
  constexpr int kRequests = 40;
  std::vector<std::shared_ptr<HttpTransfer>> transfers;
  for (int i = 0; i < kRequests; ++i) {
    transfers.push_back(client->Send(HttpRequest::Get(server_.url("/echo/" + std::to_string(i)))));
  }
  EXPECT_GT(client->inFlight(), 1u);
  Pump(transfers);
  for (int i = 0; i < kRequests; ++i) {
    ASSERT_TRUE(transfers[i]->done());
    EXPECT_TRUE(transfers[i]->reply().ok) << transfers[i]->reply().error;
    EXPECT_EQ(transfers[i]->reply().body, std::to_string(i));
  }
}

// A reply is handed over only on the main thread, and a transfer nobody waits for any more is dropped.
TEST_F(HttpClientTest, RepliesWaitForTheMainThreadAndAbandonedTransfersStop) {
  server_.routes().Get(
      "/quick", [](const httplib::Request&, httplib::Response& response) { response.set_content("ok", "text/plain"); });
  server_.routes().Get("/stall", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(3s);
    response.set_content("late", "text/plain");
  });
  server_.Start();
  std::unique_ptr<platform::HttpClient> client = Client();

  std::shared_ptr<HttpTransfer> quick = client->Send(HttpRequest::Get(server_.url("/quick")));
  const auto give_up = std::chrono::steady_clock::now() + 10s;
  while (client->inFlight() > 0 && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(2ms);
  EXPECT_FALSE(quick->done()) << "done before the main thread took the reply";
  main_thread_.RunPending();
  EXPECT_TRUE(quick->done());

  client->Send(HttpRequest::Get(server_.url("/stall")));  // the caller lets go at once
  const auto stop_by = std::chrono::steady_clock::now() + 2s;
  while (client->inFlight() > 0 && std::chrono::steady_clock::now() < stop_by) std::this_thread::sleep_for(2ms);
  EXPECT_EQ(client->inFlight(), 0u);
}

}  // namespace

namespace {

TEST(NullHttpClient, FailsEveryRequestOnTheNextFrame) {
  platform::World world;
  world.SetHttp(platform::OpenNullHttpClient(
      [&world](std::function<void()> action) { world.dispatcher().Enqueue(std::move(action)); }));
  std::shared_ptr<HttpTransfer> transfer = world.http().Send(HttpRequest::Get("https://localhost:1/"));
  EXPECT_FALSE(transfer->done());
  EXPECT_EQ(world.http().inFlight(), 1u);
  world.RunFrame(1.0f / 60);
  ASSERT_TRUE(transfer->done());
  EXPECT_FALSE(transfer->reply().ok);
  EXPECT_FALSE(transfer->reply().error.empty());
  EXPECT_EQ(world.http().inFlight(), 0u);
}

}  // namespace
