// What the host refuses to send, and what it leaves out of its messages: base URLs, header values, query
// and form escaping, and the text of its errors. No network but loopback.
#include <gtest/gtest.h>

#include <QBComponentAPI/host/Client.hpp>
#include <QBComponentAPI/host/mocks/MockTransport.hpp>
#include <QBComponentAPI/user/typed/UserGetConfigRequest.hpp>
#include <functional>

#include "host/FaultServer.hpp"

namespace qb {
namespace {

using host::Client;
using Action = test::FaultServer::Action;

const UserGetConfigRequest kConfig{.languageCode = LanguageCode::en, .countryCode = "US"};

enum class Outcome { sent, insecure, invalid };

// Sends one https-only request over the base URL (insecure loopback allowed) and says how far it got.
Outcome attempt(const std::string& baseUrl) {
  auto transport = std::make_shared<host::MockTransport>();
  EXPECT_CALL(*transport, send(testing::_)).WillRepeatedly(testing::Throw(host::TransportError("reached")));
  Client client({.baseUrl = baseUrl, .allowInsecureLoopback = true, .maxRetries = 0}, transport);
  client.setAccessToken("t");
  try {
    client.send(kConfig);
  } catch (const host::TransportError&) {
    return Outcome::sent;
  } catch (const host::InsecureUrlError&) {
    return Outcome::insecure;
  } catch (const host::InvalidUrlError&) {
    return Outcome::invalid;
  }
  ADD_FAILURE() << "no error at all";
  return Outcome::sent;
}

TEST(HostSafety, PlainHttpGoesOnlyToAParsedLoopbackHost) {
  struct Case {
    const char* baseUrl;
    Outcome outcome;
  } cases[] = {
      {"http://127.0.0.1:8080/", Outcome::sent},
      {"http://127.255.255.254/v", Outcome::sent},
      {"http://localhost/", Outcome::sent},
      {"HTTP://LocalHost:1/api", Outcome::sent},
      {"http://[::1]:9/", Outcome::sent},
      {"http://user:pw@127.0.0.1/", Outcome::sent},
      {"https://example.com/", Outcome::sent},
      {"https://127.0.0.1.attacker.example/", Outcome::sent},
      {"http://127.0.0.1.attacker.example/", Outcome::insecure},
      {"http://127.attacker.example/", Outcome::insecure},
      {"http://127.0.0.1@attacker.example/", Outcome::insecure},
      {"http://localhost.attacker.example/", Outcome::insecure},
      {"http://127.0.0.1./", Outcome::insecure},
      {"http://127.0.0.256/", Outcome::insecure},
      {"http://127.0.0/", Outcome::insecure},
      {"http://127.1/", Outcome::insecure},
      {"http://0127.0.0.1/", Outcome::insecure},
      {"http://127.0.0.01/", Outcome::insecure},
      {"http://0x7f.0.0.1/", Outcome::insecure},
      {"http://2130706433/", Outcome::insecure},
      {"http://[::2]/", Outcome::insecure},
      {"http://[::ffff:127.0.0.1]/", Outcome::insecure},
      {"http://10.0.0.1/", Outcome::insecure},
      {"http://example.com/", Outcome::insecure},
      {"ftp://127.0.0.1/", Outcome::invalid},
      {"file:///etc/passwd", Outcome::invalid},
      {"127.0.0.1/", Outcome::invalid},
      {"http://", Outcome::invalid},
      {"http://:80/", Outcome::invalid},
      {"http://127.0.0.1:/", Outcome::invalid},
      {"http://127.0.0.1:99999/", Outcome::invalid},
      {"http://127.0.0.1:8x/", Outcome::invalid},
      {"http://127.0.0.1:1:2/", Outcome::invalid},
      {"http://[::1/", Outcome::invalid},
      {"http://[::1]x/", Outcome::invalid},
      {"http://[::1%25lo]/", Outcome::invalid},
      {"http://127.0.0.1 .attacker.example/", Outcome::invalid},
      {"http://127.0.0.1\\@attacker.example/", Outcome::invalid},
      {"http://ex%61mple.com/", Outcome::invalid},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(attempt(c.baseUrl), c.outcome) << c.baseUrl;
  }
}

TEST(HostSafety, TheCurlTransportSpeaksOnlyHttpAndHttps) {
  for (const char* url :
       {"file:///etc/hostname", "ftp://127.0.0.1:1/", "dict://127.0.0.1:1/", "gopher://127.0.0.1:1/"}) {
    try {
      host::makeCurlTransport()->send(host::HttpRequest{.method = "GET", .url = url});
      ADD_FAILURE() << url;
    } catch (const host::TransportError& e) {
      EXPECT_FALSE(e.transient()) << url << ": sending it again would fail the same way";
    }
  }
}

// A message with the fields and multipart bodies of the test's choosing.
class Upload : public QBMessageBase {
 public:
  Upload(JsonMap fields, std::vector<QBMimeBody> bodies, std::string verb = "post")
      : fields_(std::move(fields)), bodies_(std::move(bodies)), verb_(std::move(verb)) {}
  std::string api() const override { return "v3/test/upload"; }
  JsonMap getParams() const override { return fields_; }
  std::vector<std::string> methods() const override { return {verb_}; }
  bool forceHttps() const override { return true; }
  bool binaryResponse() const override { return false; }
  bool needAuth() const override { return true; }
  bool mustAuth() const override { return false; }
  std::vector<QBMimeBody> mimeBodies() const override { return bodies_; }
  QBMessageBase& parseResponse(const JsonMap&) override { return *this; }

 private:
  JsonMap fields_;
  std::vector<QBMimeBody> bodies_;
  std::string verb_;
};

TEST(HostSafety, NoHeaderValueCarriesCrLfOrNul) {
  auto transport = std::make_shared<host::MockTransport>();
  std::vector<host::HttpRequest> sent;
  EXPECT_CALL(*transport, send(testing::_)).WillRepeatedly([&](const host::HttpRequest& request) {
    sent.push_back(request);
    return host::HttpResponse{200, "{}"};
  });
  Client client({.baseUrl = "https://api.example.com/", .maxRetries = 0}, transport);
  const std::string hostile[] = {"t\r\nX-Injected: 1", "t\nX-Injected: 1", "t\rX", std::string("t\0x", 3), "\n"};

  // A token from a reply is refused when set, and the one set before stays.
  client.setAccessToken("good");
  for (const auto& token : hostile) {
    EXPECT_THROW(client.setAccessToken(token), host::InvalidHeaderError) << testing::PrintToString(token);
  }
  const auto ok = [] { return QBMimeBody{"image/png", "avatar", "a.png", {std::byte{1}}}; };
  Upload plain({}, {ok()});
  client.send(plain);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].headers, (std::vector<std::pair<std::string, std::string>>{{"Authorization", "Bearer good"}}));

  // The header lines of a multipart part are headers too.
  for (const auto& value : hostile) {
    SCOPED_TRACE(testing::PrintToString(value));
    QBMimeBody type = ok(), field = ok(), file = ok();
    type.contentType = value;
    field.fieldName = value;
    file.fileName = value;
    JsonMap fields;
    fields[value] = "v";
    Upload uploads[] = {{{}, {type}}, {{}, {field}}, {{}, {file}}, {fields, {ok()}}};
    for (Upload& upload : uploads) EXPECT_THROW(client.send(upload), host::InvalidHeaderError);
  }
  EXPECT_EQ(sent.size(), 1u) << "nothing more was sent";
}

TEST(HostSafety, QueryAndFormTextIsEscapedByAsciiClass) {
  auto transport = std::make_shared<host::MockTransport>();
  std::vector<host::HttpRequest> sent;
  EXPECT_CALL(*transport, send(testing::_)).WillRepeatedly([&](const host::HttpRequest& request) {
    sent.push_back(request);
    return host::HttpResponse{200, "{}"};
  });
  Client client({.baseUrl = "https://api.example.com/v", .maxRetries = 0}, transport);
  client.setAccessToken("t");
  struct Case {
    std::string text, escaped;
  } cases[] = {
      {"AZaz09-_.~", "AZaz09-_.~"},
      {"a b", "a%20b"},
      {"&=+?#/%;", "%26%3D%2B%3F%23%2F%25%3B"},
      {"caf\xc3\xa9", "caf%C3%A9"},
      {"\xaa\xb5\xba\xc0\xff", "%AA%B5%BA%C0%FF"},
      {std::string("\x7f\x01\0", 3), "%7F%01%00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.escaped);
    sent.clear();
    JsonMap fields;
    fields[c.text] = c.text;
    Upload query(fields, {}, "get"), form(fields, {});
    client.send(query);
    client.send(form);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, "https://api.example.com/v/v3/test/upload?" + c.escaped + "=" + c.escaped);
    EXPECT_EQ(sent[1].body, c.escaped + "=" + c.escaped);
  }

  // A base URL with a query or fragment would carry the path inside it.
  sent.clear();
  for (const char* baseUrl : {"https://api.example.com/?x=1", "https://api.example.com/v#top",
                              "https://api.example.com?", "http://127.0.0.1/#"}) {
    Client broken({.baseUrl = baseUrl, .allowInsecureLoopback = true}, transport);
    broken.setAccessToken("t");
    EXPECT_THROW(broken.send(kConfig), host::InvalidUrlError) << baseUrl;
  }
  EXPECT_TRUE(sent.empty());
}

TEST(HostSafety, HttpErrorTextEscapesWhatATerminalWouldObey) {
  struct Case {
    std::string body, shown;
  } cases[] = {
      {"busy", "busy"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {std::string("a\r\nb\tc\0d\x7f", 9), "a\\x0d\\x0ab\\x09c\\x00d\\x7f"},
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"\xc3", "\\xc3"},                             // cut short
      {"\xe2\x82x", "\\xe2\\x82x"},                  // cut short before ASCII
      {"\xc0\xaf", "\\xc0\\xaf"},                    // overlong '/'
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\x9b"
       "31m",
       "\\x9b31m"},  // a lone C1 control byte
      {std::string(600, 'a'), std::string(512, 'a')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const host::HttpError error(500, c.body);
    EXPECT_EQ(std::string(error.what()), "HTTP status 500: " + c.shown);
    EXPECT_EQ(error.body(), c.body) << "the body itself stays raw";
  }
}

TEST(HostSafety, ErrorMessagesQuoteNoUserInfoOrQuery) {
  test::FaultServer server({Action::dropMidReply, Action::dropMidReply});
  const std::string loopbackWithSecret = "http://alice:hunter2@" + server.baseUrl().substr(7);
  struct Case {
    std::string baseUrl;
    std::string host;
    std::function<bool(const Error&)> expected;
  } cases[] = {
      {loopbackWithSecret, "127.0.0.1",
       [](const Error& e) { return dynamic_cast<const host::TransportError*>(&e) != nullptr; }},
      {"http://alice:hunter2@example.com/", "example.com",
       [](const Error& e) { return dynamic_cast<const host::InsecureUrlError*>(&e) != nullptr; }},
      {"https://alice:hunter2@example.com/?key=hunter2", "example.com",
       [](const Error& e) { return dynamic_cast<const host::InvalidUrlError*>(&e) != nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.baseUrl);
    Client client({.baseUrl = c.baseUrl,
                   .allowInsecureLoopback = true,
                   .timeout = std::chrono::milliseconds(1500),
                   .maxRetries = 0});
    client.setAccessToken("t");
    try {
      Upload query({{"token", "hunter2"}}, {}, "get");
      client.send(query);
      ADD_FAILURE() << "sent";
    } catch (const Error& e) {
      EXPECT_TRUE(c.expected(e)) << e.what();
      const std::string message = e.what();
      EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
      EXPECT_EQ(message.find("alice"), std::string::npos) << message;
      EXPECT_EQ(message.find('?'), std::string::npos) << message;
      EXPECT_NE(message.find(c.host), std::string::npos) << message;
    }
  }
}

}  // namespace
}  // namespace qb
