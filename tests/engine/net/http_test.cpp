/*
 * Runs real transfers against servers on this machine and judges them by the response and by what
 * the servers saw. Exchange starts a transfer, waits until it is done and takes its response. The
 * fixture's StandIn replies as Answer last told it for a path, while a Listener records raw bytes
 * and counts connections. Checks on the server's side matter as much as the response: they show
 * that a refused transfer sent nothing.
 */
#include "engine/net/http.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "tests/support/real_time.h"
#include "tests/support/temporary_folder.h"
#include "tools/stand_in/listener.h"
#include "tools/stand_in/stand_in.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

std::string ReadWhole(const std::string& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

HttpResponse Exchange(HttpRequest request) {
  HttpTransfer transfer(std::move(request));
  // The response is taken only after IsDone holds, so the tests that use this helper see a
  // finished transfer.
  WaitInRealTime([&] { return transfer.IsDone(); });
  return transfer.TakeResponse();
}

class Http : public testing::Test {
 protected:
  HttpRequest Get(const std::string& path) const {
    // The server's own authority has to be named here, or its certificate would be refused.
    return {.url = server.Address() + path, .caFile = server.CaFile()};
  }

  StandIn server;
};

/// The stand-in's library hides empty headers, so this reads the request off a bare socket.
TEST(HttpOnTheWire, AnEmptyHeaderIsSentAndNothingIsExpected) {
  const Listener listener(Listener::Kind::Tls);
  // The form field holds 2 << 20 = 2,097,152 bytes, a size at which an HTTP client may first send
  // Expect: 100-continue and wait. The last check below rules that header out.
  const HttpResponse response = Exchange({.method = HttpRequest::Method::PostMultipart,
                                          .url = listener.Address() + "/",
                                          .headers = {{"Accept-Encoding", ""}},
                                          .form = {{"long", std::string(2 << 20, 'a')}},
                                          .caFile = listener.CaFile()});
  const std::string head = listener.Received();

  EXPECT_FALSE(response.ok);
  EXPECT_THAT(head, HasSubstr("\r\nAccept-Encoding:\r\n"));
  EXPECT_THAT(head, HasSubstr("\r\nContent-Type: multipart/form-data; boundary="));
  EXPECT_THAT(head, Not(HasSubstr("Expect")));
}

TEST_F(Http, RefusesACertificateThatIsUntrustedOrForAnotherHost) {
  const StandIn impostor("127.0.0.2");
  // Three different reasons to refuse: no authority given, the wrong authority, and the right
  // authority with a certificate that does not fit the host.
  EXPECT_FALSE(Exchange({.url = server.Address()}).ok);
  EXPECT_FALSE(Exchange({.url = server.Address(), .caFile = impostor.CaFile()}).ok);
  EXPECT_FALSE(Exchange({.url = impostor.Address(), .caFile = impostor.CaFile()}).ok);
  // No request arrived, so the refusal came during the handshake, before a path or header was
  // sent. The plain Get at the end shows that the same server does answer once trusted.
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(impostor.Requests(), IsEmpty());
  EXPECT_TRUE(Exchange(Get("/")).ok);
}

TEST_F(Http, SpeaksOnlyHttpsEvenWhenRedirected) {
  const TemporaryFolder folder;
  const Listener plain(Listener::Kind::Plain);
  const std::string file = "file://" + folder.Write("secret", "secret").string();
  for (const std::string& url : {file, std::string(), server.Address().substr(8), plain.Address() + "/"}) {
    HttpTransfer transfer({.url = url});
    // There is no wait here: a URL of the wrong kind must be finished as soon as the transfer is
    // constructed.
    ASSERT_TRUE(transfer.IsDone()) << url;
    EXPECT_FALSE(transfer.TakeResponse().ok);
  }

  server.Answer("/there", {"found"});
  server.Answer("/moved", {.status = 302, .location = "/there"});
  EXPECT_EQ(Exchange(Get("/moved")).body, "found");
  for (const std::string& location : {file, std::string("ftp://127.0.0.1:1/"), plain.Address() + "/there"}) {
    // Clients may turn a POST into a GET after 301, 302 or 303 but repeat it after 307 and 308, so
    // both ways of following are covered for each target.
    for (const int status : {301, 302, 303, 307, 308}) {
      server.Answer("/moved", {.status = status, .location = location});
      HttpRequest post = Get("/moved?token=t0ken");
      post.method = HttpRequest::Method::PostMultipart;
      post.form = {{"Bundle", "org.example"}};
      EXPECT_EQ(Exchange(post).error, "Unsupported protocol") << location << " " << status;
    }
  }
  // Counts the direct attempt at the top as well as the redirects.
  EXPECT_EQ(plain.Connections(), 0);
}

TEST_F(Http, ARedirectCarriesTheSecretToNoOtherHost) {
  StandIn other;
  const TemporaryFolder folder;
  // Both servers are trusted through one file, so a failure at the other host cannot be blamed on
  // its certificate.
  const auto bothAuthorities =
      folder.Write("both.pem", ReadWhole(server.CaFile()) + ReadWhole(other.CaFile()));
  other.Answer("/", {"elsewhere"});
  server.Answer("/here", {"here"});
  HttpRequest request{.url = server.Address() + "/moved?id=4&token=t0ken-_1",
                      .caFile = bothAuthorities.string(),
                      .secret = "t0ken-_1"};

  // The secret may travel on within the first host. Elsewhere it is refused in the query, in the
  // path, and in disguise: %74%30 decodes to "t0", so the escaped token is the same secret. The
  // localhost row keeps the port and changes only the host name. The last row carries no secret
  // and may be followed.
  const std::pair<std::string, std::string> cases[] = {
      {"/here?token=t0ken-_1", "here"},
      {other.Address() + "/away?token=t0ken-_1", ""},
      {other.Address() + "/away?token=%74%30ken-_1", ""},
      {other.Address() + "/away?token=%74%30ken-_1#x", ""},
      {"https://localhost:" + server.Address().substr(server.Address().rfind(':') + 1) + "/t0ken-_1", ""},
      {other.Address() + "/away", "elsewhere"},
  };
  for (const auto& [location, body] : cases) {
    server.Answer("/moved", {.status = 307, .location = location});
    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.body, body) << location;
    if (body.empty())
      EXPECT_EQ(response.error, "A redirect to another host would carry a secret") << location;
  }
  // Only the row without the secret got through, so the refused redirects were stopped before a
  // request went out.
  EXPECT_THAT(other.Requests(), testing::SizeIs(1));
}

TEST_F(Http, AFaultyReplyIsAFailureWithoutABody) {
  const std::pair<const char*, StandIn::Reply> faults[] = {
      {"error status", {"sorry", 400}},
      {"cut off", {.body = "0123456789", .fault = StandIn::Fault::CutOff}},
      {"too long", {"0123456789+"}},
      {"endless redirect", {.status = 302, .location = "/again"}},
  };
  HttpRequest request = Get("/");
  // The limit is inclusive: the eleven characters of "0123456789+" fail, and the ten of
  // "0123456789" pass at the end.
  request.maxBodyBytes = 10;
  for (const auto& [name, reply] : faults) {
    server.Answer("/", reply);
    const HttpResponse response = Exchange(request);
    EXPECT_FALSE(response.ok) << name;
    // Bytes that had arrived before the fault must not show up as a body.
    EXPECT_EQ(response.body, "") << name;
  }
  server.Answer("/", {"0123456789"});
  EXPECT_EQ(Exchange(request).body, "0123456789");
}

TEST_F(Http, AStallingServerHoldsUpNoOtherTransferAndCanBeAbandoned) {
  server.Answer("/stall", {.fault = StandIn::Fault::Stall});
  // Held in an optional so that reset() can destroy the transfer while it is still running.
  std::optional<HttpTransfer> stalling(Get("/stall"));
  HttpRequest impatient = Get("/stall");
  impatient.timeout = 100ms;

  // The short timeout belongs to this request alone; the first one to the same path is still
  // pending two lines on.
  EXPECT_EQ(Exchange(impatient).error, "Timeout was reached");
  EXPECT_TRUE(Exchange(Get("/quick")).ok);
  EXPECT_FALSE(stalling->IsDone());

  stalling.reset();
  const auto start = std::chrono::steady_clock::now();
  HttpTransfer::WaitForAll(20s);
  // An abandoned transfer must not be waited for. If it still counted, WaitForAll could use up its
  // 20 seconds and miss the 10-second bound.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
