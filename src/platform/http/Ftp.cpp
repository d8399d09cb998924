/*
 * Runs FTP requests over one libcurl handle that lives as long as its FtpConnection. perform sets
 * the options afresh, points Impl::request at the caller's request and blocks until libcurl is
 * done; meanwhile the static callbacks reach the request's functions through that pointer.
 * entryPath and contentLength read what the handle kept from the last request, so they are useful
 * only after perform. The handle has no lock, so one connection must not be used by two threads at
 * once.
 */
#include "platform/http/Ftp.h"

#include <curl/curl.h>
#include <mutex>

namespace http {

// The header repeats these codes as plain numbers and so needs no curl include. A mismatch with
// libcurl stops the build here.
static_assert(ftpcode::FailedInit == CURLE_FAILED_INIT && ftpcode::WriteError == CURLE_WRITE_ERROR &&
              ftpcode::ReadError == CURLE_READ_ERROR && ftpcode::OutOfMemory == CURLE_OUT_OF_MEMORY &&
              ftpcode::BadArgument == CURLE_BAD_FUNCTION_ARGUMENT &&
              ftpcode::RemoteFileNotFound == CURLE_REMOTE_FILE_NOT_FOUND);

QString ftpErrorText(int code) { return QString::fromUtf8(curl_easy_strerror(static_cast<CURLcode>(code))); }

struct FtpConnection::Impl {
    CURL* curl = nullptr;
    // Set only while perform runs; the callbacks use it without a null test.
    const FtpRequest* request = nullptr;

    static size_t onHeader(char* data, size_t size, size_t count, void* p) {
        const auto* r = static_cast<Impl*>(p)->request;
        const size_t n = size * count;
        QString line = QString::fromUtf8(data, static_cast<qsizetype>(n));
        while (line.endsWith(u'\n') || line.endsWith(u'\r')) line.chop(1);
        if (r->replyLine) r->replyLine(line);
        return n;
    }
    static size_t onWrite(char* data, size_t size, size_t count, void* p) {
        const auto* r = static_cast<Impl*>(p)->request;
        const size_t n = size * count;
        // libcurl writes header-like lines of its own as data when only asking about a file.
        if (!r->write) return n;
        // Any count other than n makes libcurl stop with a write error, which is how the caller's
        // false ends the download.
        return r->write(data, static_cast<qint64>(n)) ? n : 0;
    }
    static size_t onRead(char* buf, size_t size, size_t count, void* p) {
        const auto* r = static_cast<Impl*>(p)->request;
        // Without a reader the upload ends at once, as 0 means end of data. A negative count
        // becomes libcurl's abort code, so giving up is not mistaken for the end of the file.
        const qint64 got = r->read ? r->read(buf, static_cast<qint64>(size * count)) : 0;
        return got < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(got);
    }
};

FtpConnection::FtpConnection() : d_(std::make_unique<Impl>()) {
    static std::once_flag once;
    // The global setup must come before the first handle, and the flag keeps connections made on
    // several threads from running it together.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    d_->curl = curl_easy_init();
}

FtpConnection::~FtpConnection() {
    if (d_->curl) curl_easy_cleanup(d_->curl);
}

bool FtpConnection::valid() const { return d_->curl != nullptr; }

int FtpConnection::perform(const FtpRequest& r) {
    CURL* c = d_->curl;
    if (!c) return ftpcode::FailedInit;
    // A reset keeps the live connection; every request states all its options.
    curl_easy_reset(c);
    const QByteArray url = r.url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, r.user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, r.password.constData());
    // Full paths, no directory walking: the server's current directory is the caller's to set.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, r.binary ? 0L : 1L);
    // A null port selects passive mode; "-" selects active mode with the machine's default
    // address.
    curl_easy_setopt(c, CURLOPT_FTPPORT, r.passive ? nullptr : "-");
    curl_easy_setopt(c, CURLOPT_NOBODY, r.noBody ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, d_.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Impl::onWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, d_.get());
    if (r.upload) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(r.uploadSize));
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &Impl::onRead);
        curl_easy_setopt(c, CURLOPT_READDATA, d_.get());
    }
    curl_slist* list = nullptr;
    // libcurl copies each command into the list, so the temporary bytes may go.
    for (const QString& command : r.commands) list = curl_slist_append(list, command.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_QUOTE, list);
    d_->request = &r;
    const int rc = curl_easy_perform(c);
    d_->request = nullptr;
    // The handle holds only a pointer to the list, so it is detached before the list is freed.
    curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(list);
    return rc;
}

QString FtpConnection::entryPath() const {
    const char* entry = nullptr;
    // The path belongs to the handle and may be null even on success, so it is tested and copied.
    if (d_->curl && curl_easy_getinfo(d_->curl, CURLINFO_FTP_ENTRY_PATH, &entry) == CURLE_OK && entry)
        return QString::fromUtf8(entry);
    return {};
}

qint64 FtpConnection::contentLength() const {
    curl_off_t size = -1;
    if (d_->curl) curl_easy_getinfo(d_->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return size;
}

}  // namespace http
