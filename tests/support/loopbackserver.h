#pragma once
// A small HTTP server on 127.0.0.1 with a port the system chooses, for the loader's tests. Each
// route answers with the raw bytes it is given, so a test can send a status, a broken body or
// a redirect exactly. It serves in its own thread until destroyed.
#include <QByteArray>
#include <QtGlobal>
#include <QString>
#include <arpa/inet.h>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace pm::test {

class LoopbackServer {
public:
    LoopbackServer()
    {
        // A proxy from the environment would carry the test's requests off this machine.
        for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            qunsetenv(v);
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int een = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &een, sizeof een);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer()
    {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path);
    }

    // The whole response for a path: status line, headers and body as they go on the wire.
    void route(const std::string& path, const QByteArray& response)
    {
        std::lock_guard<std::mutex> l(m_);
        routes_[path] = response;
    }
    // A path that is answered with nothing: the connection stays open until the server stops.
    void hang(const std::string& path)
    {
        std::lock_guard<std::mutex> l(m_);
        hanging_.insert(path);
    }
    // A complete 200 response with a Content-Length.
    static QByteArray ok(const QByteArray& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
               + "\r\nConnection: close\r\n\r\n" + body;
    }
    QByteArray lastRequest() const
    {
        std::lock_guard<std::mutex> l(m_);
        return lastRequest_;
    }
    int requests() const { return requests_; }

    // A port on 127.0.0.1 that nothing listens on.
    static int closedPort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
        ::close(fd);
        return ntohs(a.sin_port);
    }

private:
    void serve()
    {
        while (!stop_) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0)
                return;
            QByteArray request;
            char buf[4096];
            while (!request.contains("\r\n\r\n")) {
                const ssize_t r = ::recv(c, buf, sizeof buf, 0);
                if (r <= 0)
                    break;
                request.append(buf, static_cast<qsizetype>(r));
            }
            const qsizetype sp1 = request.indexOf(' ');
            const qsizetype sp2 = request.indexOf(' ', sp1 + 1);
            const std::string path = request.mid(sp1 + 1, sp2 - sp1 - 1).toStdString();
            QByteArray response = "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
            bool hangs = false;
            {
                std::lock_guard<std::mutex> l(m_);
                lastRequest_ = request;
                if (auto it = routes_.find(path); it != routes_.end())
                    response = it->second;
                hangs = hanging_.count(path) > 0;
            }
            ++requests_;
            if (hangs) {
                // Until the client gives up and closes, or the server stops.
                while (!stop_ && ::recv(c, buf, sizeof buf, 0) > 0) {
                }
                ::close(c);
                continue;
            }
            qsizetype sent = 0;
            while (sent < response.size()) {
                const ssize_t w = ::send(c, response.constData() + sent, static_cast<size_t>(response.size() - sent),
                                         MSG_NOSIGNAL);
                if (w <= 0)
                    break;
                sent += w;
            }
            ::close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex m_;
    std::map<std::string, QByteArray> routes_;
    std::set<std::string> hanging_;
    QByteArray lastRequest_;
    std::thread thread_;
};

} // namespace pm::test
