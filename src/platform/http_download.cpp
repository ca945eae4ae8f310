/*
 * Fetches an address into memory with libcurl, without blocking and without a thread of its own.
 * The constructor sets up one transfer and hands it to a multi handle, and from then on the
 * transfer advances as Poll is called. Receive gathers the body, which is complete once Poll gives
 * Done and is emptied on failure.
 */
#include "platform/http_download.h"

#include <curl/curl.h>

#include "engine/core/log.h"

namespace platform {
namespace {

// 4 << 20 is 4194304 bytes, or 4 MiB.
constexpr std::size_t kMaxBytes = 4 << 20;
constexpr long kTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;

class HttpDownload : public engine::Download {
public:
    explicit HttpDownload(const std::string& url) : address(url) {
        curl_easy_setopt(transfer, CURLOPT_URL, address.c_str());
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect could take an https address to a plain one, which anyone on the way may then answer.
        curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Makes an HTTP status of 400 or above a failure, so that an error page is not taken for
        // the content.
        curl_easy_setopt(transfer, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &Receive);
        // curl keeps this pointer to the member, so the object must not be copied or moved.
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &bytes);
        curl_multi_add_handle(driver, transfer);
    }
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;

    ~HttpDownload() override {
        // The transfer has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(driver, transfer);
        curl_easy_cleanup(transfer);
        curl_multi_cleanup(driver);
    }

    Status Poll() override {
        if (status != Status::Running) return status;
        int running = 0;
        if (curl_multi_perform(driver, &running) == CURLM_OK && running > 0) return status;

        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(driver, &queued);
        const CURLcode result = outcome ? outcome->data.result : CURLE_FAILED_INIT;
        status = result == CURLE_OK ? Status::Done : Status::Failed;
        if (status == Status::Failed) {
            bytes.clear();
            engine::LogWarning("download of {} failed: {}", address, curl_easy_strerror(result));
        }
        return status;
    }

    const std::string& Bytes() const override { return bytes; }

private:
    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* destination) {
        auto& received = *static_cast<std::string*>(destination);
        // Taking fewer bytes than offered makes curl abort the transfer, which Poll then reports
        // as Failed.
        if (received.size() + size > kMaxBytes) return 0;
        received.append(data, size);
        return size;
    }

    std::string address;
    CURL* transfer = curl_easy_init();
    CURLM* driver = curl_multi_init();
    std::string bytes;
    Status status = Status::Running;
};

}  // namespace

std::unique_ptr<engine::Download> StartHttpDownload(const std::string& address) {
    return std::make_unique<HttpDownload>(address);
}

}  // namespace platform
