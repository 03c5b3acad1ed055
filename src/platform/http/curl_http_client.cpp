// The HTTP client on libcurl's multi interface: one thread moves the bytes of every transfer, and each finished
// reply is posted to the main thread.
#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/http/http_client.h"
#include "platform/log/log.h"

namespace platform {

namespace {

constexpr long kWaitMs = 100;  // the longest the thread sleeps without news from a socket or from Send

// The library's global setup must happen once per process, however many clients are opened.
void InitLibraryOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer while the thread owns it.
struct Job {
  // Weak, so that the caller alone keeps the transfer alive: when it lets go, this expires and
  // DropAbandoned stops the job.
  std::weak_ptr<HttpTransfer> transfer;
  HttpRequest request;
  std::size_t maxReplyBytes = 0;
  CURL* easy = nullptr;
  curl_mime* mime = nullptr;
  std::string body;
  // Set by Collect so that Deliver can tell a reply over the limit from any other write error.
  bool tooLarge = false;
  // curl keeps pointers to this buffer and to the job itself, so a job must not move in memory
  // once prepared; it is held by unique_ptr for that.
  char errorText[CURL_ERROR_SIZE] = {};

  ~Job() {
    if (easy) curl_easy_cleanup(easy);  // before the form it sends
    if (mime) curl_mime_free(mime);
  }
};

// Called by curl for each piece that arrives. With a limit of 100 and 90 bytes held, a piece of 16
// would make 106, so it is refused whole and the transfer ends.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  Job& job = *static_cast<Job*>(user);
  const std::size_t bytes = size * count;
  if (job.body.size() + bytes > job.maxReplyBytes) {
    job.tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  job.body.append(data, bytes);
  return bytes;
}

// Names and values are escaped one by one, so a "&" or "=" inside them cannot split a field: name
// "a" with value "b&c" becomes "a=b%26c".
std::string UrlEncoded(CURL* easy, const std::vector<FormField>& fields) {
  std::string encoded;
  for (const FormField& field : fields) {
    if (!encoded.empty()) encoded += '&';
    char* name = curl_easy_escape(easy, field.name.data(), static_cast<int>(field.name.size()));
    char* value = curl_easy_escape(easy, field.value.data(), static_cast<int>(field.value.size()));
    encoded.append(name ? name : "").append("=").append(value ? value : "");
    curl_free(name);
    curl_free(value);
  }
  return encoded;
}

// The request must have a file; Prepare calls this only then. Sizes are passed explicitly, so
// values and file bytes may contain nulls.
curl_mime* Multipart(CURL* easy, const HttpRequest& request) {
  curl_mime* mime = curl_mime_init(easy);
  for (const FormField& field : request.fields) {
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_name(part, field.name.c_str());
    curl_mime_data(part, field.value.data(), field.value.size());
  }
  const FilePart& file = *request.file;
  curl_mimepart* part = curl_mime_addpart(mime);
  curl_mime_name(part, file.field.c_str());
  curl_mime_filename(part, file.fileName.c_str());
  curl_mime_type(part, file.contentType.c_str());
  curl_mime_data(part, reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  return mime;
}

// Send runs on the caller's thread and only queues a job in incoming_ under the mutex; the
// client's own thread takes it from there. While that thread runs, the multi handle and active_
// are its alone, except for curl_multi_wakeup, which curl allows from any thread. A job therefore
// has one owner at a time and needs no lock of its own.
class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient(HttpClientSettings settings, MainThreadPost post)
      : settings_(std::move(settings)), post_(std::move(post)) {
    InitLibraryOnce();
    multi_ = curl_multi_init();
    // Started last, in the body: Run uses members declared after thread_, which would not be ready
    // in the initializer list.
    thread_ = std::thread([this] { Run(); });
  }

  ~CurlHttpClient() override {
    // The order matters: the flag is set before the wake-up so that the thread sees it, and the
    // join comes before the handles are freed, since Run still uses them. Transfers not finished
    // by then get no reply.
    stop_ = true;
    curl_multi_wakeup(multi_);
    thread_.join();
    active_.clear();  // each job's handle leaves the multi handle below
    curl_multi_cleanup(multi_);
  }

  std::shared_ptr<HttpTransfer> Send(HttpRequest request) override {
    auto transfer = std::make_shared<HttpTransfer>();
    auto job = std::make_unique<Job>();
    job->transfer = transfer;
    job->request = std::move(request);
    job->maxReplyBytes = settings_.maxReplyBytes;
    // Counted before the thread can see the job; otherwise it could finish first and take the
    // unsigned count below zero.
    ++in_flight_;
    {
      std::lock_guard lock(mutex_);
      incoming_.push_back(std::move(job));
    }
    // Cuts the poll short, so the request does not wait out the rest of kWaitMs.
    curl_multi_wakeup(multi_);
    return transfer;
  }

  std::size_t inFlight() const override { return in_flight_; }

 private:
  void Run() {
    while (!stop_) {
      // New jobs are taken in first and abandoned ones dropped next, so the same round starts the
      // new and spends nothing on the dropped.
      TakeIncoming();
      DropAbandoned();
      int running = 0;
      curl_multi_perform(multi_, &running);
      CollectFinished();
      curl_multi_poll(multi_, nullptr, 0, kWaitMs, nullptr);
    }
    // Only detached here; the destructor frees the jobs after the join. Each handle has to leave
    // the multi handle before it is cleaned up.
    for (auto& [easy, job] : active_) curl_multi_remove_handle(multi_, easy);
  }

  void TakeIncoming() {
    // The queue is swapped out under the lock and worked through outside it, so Send never waits
    // for a job to be prepared.
    std::vector<std::unique_ptr<Job>> taken;
    {
      std::lock_guard lock(mutex_);
      taken.swap(incoming_);
    }
    for (std::unique_ptr<Job>& job : taken) {
      if (!Prepare(*job)) {
        // The caller still hears of the failure. The handle may be null here, but Deliver touches
        // it only when the result is CURLE_OK.
        Deliver(*job, CURLE_FAILED_INIT);
        continue;
      }
      curl_multi_add_handle(multi_, job->easy);
      CURL* easy = job->easy;
      active_.emplace(easy, std::move(job));
    }
  }

  bool Prepare(Job& job) {
    job.easy = curl_easy_init();
    if (!job.easy) return false;
    CURL* easy = job.easy;
    const HttpRequest& request = job.request;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Other schemes that curl knows, such as file, end in an error.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.timeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 demands that the certificate's name match the host.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) {
      // Only this certificate is trusted: the system's folder of authorities is left out too.
      curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
      curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    // Stops a reply whose announced length is over the limit before its body is read; Collect
    // catches those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Talvyn");
    if (request.method == HttpRequest::Method::kPost) {
      if (request.file) {
        // Kept in the job because curl reads the form while it sends, long after this method has
        // returned.
        job.mime = Multipart(easy, request);
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, job.mime);
      } else {
        const std::string form = UrlEncoded(easy, request.fields);
        // Must come before the copy below, which takes this many bytes. The copy is needed because
        // the form is gone at the end of this block.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
      }
    }
    return true;
  }

  // Transfers whose caller is gone are stopped where they stand.
  void DropAbandoned() {
    for (auto it = active_.begin(); it != active_.end();) {
      if (it->second->transfer.expired()) {
        // Detached before the erase, which destroys the job and its handle with it.
        curl_multi_remove_handle(multi_, it->first);
        it = active_.erase(it);
        --in_flight_;
      } else {
        ++it;
      }
    }
  }

  void CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto found = active_.find(message->easy_handle);
      if (found == active_.end()) continue;
      // Copied out now, as the message is no longer valid once its handle is removed.
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi_, found->first);
      // Before the erase: Deliver still reads the status from the job's handle.
      Deliver(*found->second, result);
      active_.erase(found);
    }
  }

  void Deliver(Job& job, CURLcode result) {
    HttpReply reply;
    if (result != CURLE_OK) {
      // Either check may have stopped it: Collect while reading, or curl from the announced
      // length. Size is reported first, then curl's detailed text, then its general one.
      const bool too_large = job.tooLarge || result == CURLE_FILESIZE_EXCEEDED;
      reply.error = too_large          ? fmt::format("reply over {} bytes", job.maxReplyBytes)
                    : job.errorText[0] ? std::string(job.errorText)
                                       : std::string(curl_easy_strerror(result));
    } else {
      long status = 0;
      curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
      reply.status = static_cast<int>(status);
      // A 404 is a completed transfer for curl, yet not ok here: the reply carries "HTTP status
      // 404" and its body is dropped.
      reply.ok = status >= 200 && status < 300;
      if (reply.ok) {
        reply.body = std::move(job.body);
      } else {
        reply.error = fmt::format("HTTP status {}", status);
      }
    }
    // Only the weak pointer travels with the reply, and it is locked when the posted call runs. A
    // caller that lets go in between gets nothing, and the reply is discarded.
    post_([transfer = job.transfer, reply = std::move(reply)]() mutable {
      if (std::shared_ptr<HttpTransfer> waiting = transfer.lock()) waiting->Finish(std::move(reply));
    });
    // Falls once the reply is posted, so the count can be 0 while a reply still waits to be handed
    // over.
    --in_flight_;
  }

  const HttpClientSettings settings_;
  // Called on the client's own thread, so it must be fit to be called from there.
  const MainThreadPost post_;
  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::atomic<bool> stop_ = false;
  std::atomic<std::size_t> in_flight_ = 0;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Job>> incoming_;              // sent, not yet taken by the thread
  std::unordered_map<CURL*, std::unique_ptr<Job>> active_;  // the thread's own
};

}  // namespace

// The client's thread is already running when this returns, and destroying the client waits for it
// to end.
std::unique_ptr<HttpClient> OpenHttpClient(HttpClientSettings settings, MainThreadPost post) {
  return std::make_unique<CurlHttpClient>(std::move(settings), std::move(post));
}

}  // namespace platform
