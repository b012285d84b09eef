// The host against servers that misbehave: connections closed under a POST, replies too large (or that
// inflate too far), error pages, Retry-After, failures that cannot pass; what the observer is told; and
// one client shared by many threads. Loopback only; every wait is bounded.
#include <gtest/gtest.h>

#include <QBComponentAPI/host/Client.hpp>
#include <QBComponentAPI/user/dict/QBUserDeleteAccountMessage.hpp>
#include <QBComponentAPI/user/typed/UserDeleteAccountRequest.hpp>
#include <QBComponentAPI/user/typed/UserGetConfigRequest.hpp>
#include <QBComponentAPI/user/typed/UserGetFaqRequest.hpp>
#include <QBComponentAPI/user/typed/UserInitialiseRequest.hpp>
#include <climits>
#include <functional>
#include <thread>

#include "host/FaultServer.hpp"
#include "mock/Service.hpp"

namespace qb {
namespace {

using host::Client;
using host::ClientOptions;
using test::FaultServer;
using Action = FaultServer::Action;
using Step = FaultServer::Step;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

const UserGetFaqRequest kGet{.languageCode = LanguageCode::en, .deviceType = DeviceType::web};
const UserDeleteAccountRequest kPost{};

ClientOptions options(std::string baseUrl) {
  return {.baseUrl = std::move(baseUrl),
          .allowInsecureLoopback = true,
          .timeout = milliseconds(1500),
          .maxRetries = 0,
          .backoff = milliseconds(1)};
}

TEST(HostHostile, APostReachesTheServiceAtMostOnce) {
  struct Case {
    const char* name;
    std::vector<Step> script;
    std::vector<std::string> calls;  // GET, POST, or EMPTY (a POST without a body)
    bool lastFails;                  // with a TransportError
    int posts;                       // POSTs the server saw
    int lastOnConnection;            // 0: the last request came on a new connection
  } cases[] = {
      {"GET after GET", {Action::okKeepAlive, Action::okKeepAlive}, {"GET", "GET"}, false, 0, 1},
      {"POST after GET", {Action::okKeepAlive, Action::okKeepAlive}, {"GET", "POST"}, false, 1, 1},
      {"GET after POST", {Action::okKeepAlive, Action::okKeepAlive}, {"POST", "GET"}, false, 1, 1},
      {"POST after GET, closed unanswered",
       {Action::okKeepAlive, Action::closeUnanswered},
       {"GET", "POST"},
       true,
       1,
       1},
      {"POST after POST, closed unanswered",
       {Action::okKeepAlive, Action::closeUnanswered},
       {"POST", "POST"},
       true,
       2,
       1},
      {"empty POST after GET, closed unanswered",
       {Action::okKeepAlive, Action::closeUnanswered},
       {"GET", "EMPTY"},
       true,
       1,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FaultServer server(c.script);
    Client client(options(server.baseUrl()));
    client.setAccessToken("t");
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
      auto call = [&] {
        if (c.calls[i] == "GET") {
          client.send(kGet);
        } else if (c.calls[i] == "POST") {
          client.send(kPost);
        } else {
          client.send(*QBUserDeleteAccountMessage::initWithData());
        }
      };
      if (i + 1 == c.calls.size() && c.lastFails) {
        EXPECT_THROW(call(), host::TransportError);
      } else {
        EXPECT_NO_THROW(call());
      }
    }
    const auto seen = server.seen();
    ASSERT_EQ(seen.size(), c.calls.size()) << "nothing was sent twice";
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const auto& s) { return s.method == "POST"; }), c.posts);
    EXPECT_EQ(seen.back().onConnection, c.lastOnConnection);
  }
}

TEST(HostHostile, ARepliesSizeIsBoundedAfterDecoding) {
  constexpr std::size_t kLimit = 1 << 20;
  const std::string bomb = test::gzipOfZeros(32 << 20);
  ASSERT_LT(bomb.size(), 250u << 10) << "about 200 KB on the wire";
  const std::string small = test::gzipOfZeros(100 << 10);
  const std::string big(kLimit + 1, 'x');
  struct Case {
    const char* name;
    std::string reply;
    std::string body;  // received, when it fits
    bool tooLarge;
    std::size_t received;  // ReplyTooLargeError::received() at most
  } cases[] = {
      {"gzip that inflates 160-fold past the limit", FaultServer::http(200, "Content-Encoding: gzip\r\n", bomb), "",
       true, kLimit},
      {"gzip within the limit", FaultServer::http(200, "Content-Encoding: gzip\r\n", small),
       std::string(100 << 10, '\0'), false, 0},
      {"a declared length past the limit, refused before the body", FaultServer::http(200, "", big), "", true, 0},
      {"no declared length, stopped at the limit", FaultServer::http(200, "", big, false), "", true, kLimit},
      {"exactly the limit", FaultServer::http(200, "", std::string(kLimit, 'x'), false), std::string(kLimit, 'x'),
       false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FaultServer server({FaultServer::raw(c.reply)});
    const host::HttpRequest request{.method = "GET", .url = server.baseUrl(), .maxReplyBytes = kLimit};
    try {
      const host::HttpResponse response = host::makeCurlTransport()->send(request);
      EXPECT_FALSE(c.tooLarge);
      EXPECT_TRUE(response.body == c.body) << response.body.size() << " bytes";
    } catch (const host::ReplyTooLargeError& e) {
      EXPECT_TRUE(c.tooLarge) << e.what();
      EXPECT_EQ(e.limit(), kLimit);
      EXPECT_LE(e.received(), c.received) << "nothing past the limit was taken in";
    }
    ASSERT_EQ(server.seen().size(), 1u);
    EXPECT_NE((server.seen()[0].head + "\r\n").find("\r\nAccept-Encoding: gzip, deflate\r\n"), std::string::npos)
        << server.seen()[0].head;
  }

  // The client's option is what the transport enforces.
  FaultServer server({FaultServer::raw(FaultServer::http(200, "", R"({"faqs": [], "pad": ")" + big + "\"}"))});
  ClientOptions limited = options(server.baseUrl());
  limited.maxReplyBytes = kLimit;
  Client client(limited);
  client.setAccessToken("t");
  EXPECT_THROW(client.send(kGet), host::ReplyTooLargeError);
}

TEST(HostHostile, AnErrorBodyIsKeptOnlyInPart) {
  const std::string page = R"({"error": "down", "message": "m"})" + std::string(100000, ' ');
  FaultServer server(
      {FaultServer::raw(FaultServer::http(500, "", page)), FaultServer::raw(FaultServer::http(500, "", page))});
  const auto response = host::makeCurlTransport()->send({.method = "GET", .url = server.baseUrl()});
  EXPECT_EQ(response.status, 500);
  EXPECT_EQ(response.bytesReceived, page.size());
  EXPECT_EQ(response.body, page.substr(0, host::HttpError::kKeptBodyBytes));

  Client client(options(server.baseUrl()));
  client.setAccessToken("t");
  try {
    client.send(kGet);
    ADD_FAILURE();
  } catch (const host::HttpError& e) {
    EXPECT_EQ(e.body(), page.substr(0, host::HttpError::kKeptBodyBytes));
    EXPECT_EQ(e.error(), "down");
  }
  EXPECT_EQ(host::HttpError(500, page).body().size(), host::HttpError::kKeptBodyBytes) << "whatever the transport";
}

// A port with nothing listening: bound, then closed.
int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

TEST(HostHostile, RetriesAreBoundedAndOnlyForWhatMayPass) {
  const std::vector<Step> alwaysBusy(20, Action::unavailable);
  auto busyFor = [](const char* retryAfter) {
    return FaultServer::raw(FaultServer::http(503, std::string("Retry-After: ") + retryAfter + "\r\n", "busy"));
  };
  enum class Outcome { ok, http, transient, permanent };
  struct Case {
    const char* name;
    std::vector<Step> script;
    std::function<void(ClientOptions&)> adjust;
    int attempts;
    Outcome outcome;
    milliseconds atLeast, below;
    std::string url = {};  // instead of the server's
  } cases[] = {
      {"Retry-After is waited out",
       {busyFor("1"), Action::ok},
       [](ClientOptions& o) {
         o.maxRetries = 2;
         o.maxBackoff = milliseconds(3000);
       },
       2,
       Outcome::ok,
       milliseconds(1000),
       milliseconds(2500)},
      {"a Retry-After past the cap ends the retries",
       {busyFor("120"), Action::ok},
       [](ClientOptions& o) {
         o.maxRetries = 2;
         o.maxBackoff = milliseconds(50);
       },
       1,
       Outcome::http,
       milliseconds(0),
       milliseconds(1000)},
      {"a Retry-After date in the past allows a retry at once",
       {busyFor("Wed, 21 Oct 2015 07:28:00 GMT"), Action::ok},
       [](ClientOptions& o) { o.maxRetries = 2; },
       2,
       Outcome::ok,
       milliseconds(0),
       milliseconds(1000)},
      {"a Retry-After date next year ends the retries",
       {busyFor("Fri, 01 Jan 2100 00:00:00 GMT"), Action::ok},
       [](ClientOptions& o) { o.maxRetries = 2; },
       1,
       Outcome::http,
       milliseconds(0),
       milliseconds(1000)},
      {"the back-off is capped",
       {Action::unavailable, Action::unavailable, Action::ok},
       [](ClientOptions& o) {
         o.maxRetries = 2;
         o.backoff = std::chrono::hours(10);
         o.maxBackoff = milliseconds(20);
       },
       3,
       Outcome::ok,
       milliseconds(0),
       milliseconds(1000)},
      {"a huge retry count is clamped", alwaysBusy,
       [](ClientOptions& o) {
         o.maxRetries = INT_MAX;
         o.maxBackoff = milliseconds(2);
       },
       ClientOptions::kMaxRetries + 1, Outcome::http, milliseconds(0), milliseconds(3000)},
      {"the longest durations do not overflow",
       {Action::unavailable, Action::ok},
       [](ClientOptions& o) {
         o.maxRetries = 1;
         o.maxBackoff = milliseconds::max();
         o.deadline = milliseconds::max();
       },
       2,
       Outcome::ok,
       milliseconds(0),
       milliseconds(1000)},
      {"a negative retry count is none", alwaysBusy, [](ClientOptions& o) { o.maxRetries = -5; }, 1, Outcome::http,
       milliseconds(0), milliseconds(1000)},
      {"the deadline stops the retries", alwaysBusy,
       [](ClientOptions& o) {
         o.maxRetries = 10;
         o.backoff = o.maxBackoff = milliseconds(150);
         o.deadline = milliseconds(350);
       },
       -1, Outcome::http, milliseconds(0), milliseconds(600)},
      {"the deadline cuts an attempt short",
       {Action::silent},
       [](ClientOptions& o) {
         o.timeout = milliseconds(5000);
         o.deadline = milliseconds(300);
       },
       1,
       Outcome::transient,
       milliseconds(250),
       milliseconds(1500)},
      {"a refused connection is retried",
       {},
       [](ClientOptions& o) { o.maxRetries = 2; },
       3,
       Outcome::transient,
       milliseconds(0),
       milliseconds(1000),
       "http://127.0.0.1:" + std::to_string(closedPort()) + "/"},
      {"a TLS failure is not",
       {},
       [](ClientOptions& o) { o.maxRetries = 2; },
       1,
       Outcome::permanent,
       milliseconds(0),
       milliseconds(1000),
       "https"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FaultServer server(c.script);
    ClientOptions o = options(c.url.empty()      ? server.baseUrl()
                              : c.url == "https" ? "https://127.0.0.1:" + std::to_string(server.port()) + "/"
                                                 : c.url);
    c.adjust(o);
    int attempts = 0;
    o.observer = [&](const host::Attempt&) { ++attempts; };
    Client client(o);
    client.setAccessToken("t");
    Outcome outcome = Outcome::ok;
    const auto start = Clock::now();
    try {
      client.send(kGet);
    } catch (const host::HttpError& e) {
      outcome = Outcome::http;
      EXPECT_EQ(e.status(), 503);
    } catch (const host::TransportError& e) {
      outcome = e.transient() ? Outcome::transient : Outcome::permanent;
    }
    const auto elapsed = Clock::now() - start;
    EXPECT_EQ(outcome, c.outcome);
    if (c.attempts > 0) {
      EXPECT_EQ(attempts, c.attempts);
    } else {
      EXPECT_GE(attempts, 2);
      EXPECT_LE(attempts, 5);
    }
    if (c.url.empty()) {
      EXPECT_EQ(server.requests(), attempts);
    }
    EXPECT_GE(elapsed, c.atLeast);
    EXPECT_LT(elapsed, c.below);
  }

  // The wait the service asked for travels with the error.
  FaultServer server({busyFor("120")});
  Client client(options(server.baseUrl()));
  client.setAccessToken("t");
  try {
    client.send(kGet);
    ADD_FAILURE();
  } catch (const host::HttpError& e) {
    EXPECT_EQ(e.retryAfter(), std::chrono::seconds(120));
  }
}

TEST(HostHostile, TheObserverSeesEachAttemptAndNoSecret) {
  FaultServer server({Action::unavailable, Action::dropMidReply, Action::ok});
  ClientOptions o = options("http://alice:hunter2@127.0.0.1:" + std::to_string(server.port()) + "/base");
  o.maxRetries = 2;
  std::vector<host::Attempt> attempts;
  o.observer = [&](const host::Attempt& a) { attempts.push_back(a); };
  Client client(o);
  client.setAccessToken("secret-token");
  client.send(kGet);

  struct Expected {
    long status;
    bool failed;
    std::size_t bytes;
  } expected[] = {{503, false, 4}, {0, true, 0}, {200, false, 12}};
  ASSERT_EQ(attempts.size(), std::size(expected));
  for (std::size_t i = 0; i < attempts.size(); ++i) {
    SCOPED_TRACE(i);
    const host::Attempt& a = attempts[i];
    EXPECT_EQ(a.number, static_cast<int>(i) + 1);
    EXPECT_EQ(a.method, "GET");
    EXPECT_EQ(a.path, "/base/v3/user/get_faq");
    EXPECT_EQ(a.status, expected[i].status);
    EXPECT_EQ(a.failure.empty(), !expected[i].failed) << a.failure;
    EXPECT_EQ(a.bytesReceived, expected[i].bytes);
    EXPECT_GT(a.duration.count(), 0);
    EXPECT_LT(a.duration, milliseconds(1500));
    for (const std::string& text : {a.method, a.path, a.failure}) {
      for (const char* secret : {"secret-token", "hunter2", "alice", "language_code", "?"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << text;
      }
    }
  }
}

// One client, many threads, GETs and POSTs mixed: each thread's calls take a handle of their own from the
// transport's pool. Run under ThreadSanitizer in CI.
TEST(HostHostile, EightThreadsShareOneClient) {
  mock::Service service;
  service.start();
  Client client({.baseUrl = service.baseUrl(), .allowInsecureLoopback = true});
  const auto init = client.send(UserInitialiseRequest{.languageCode = LanguageCode::en, .countryCode = "US"});
  client.setAccessToken(*init.accessToken);
  constexpr int kThreads = 8, kCalls = 20;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kCalls; ++i) {
        try {
          if (i % 2) {
            client.send(UserGetConfigRequest{.languageCode = LanguageCode::en, .countryCode = "US"});
          } else {
            client.send(kGet);
          }
        } catch (const Error&) {
          ++failures;
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(service.requestCount(), 1u + kThreads * kCalls);
}

}  // namespace
}  // namespace qb
