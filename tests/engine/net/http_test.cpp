#include "engine/net/http.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <unistd.h>

#include "tests/support/real_time.h"
#include "tests/support/temporary_folder.h"
#include "tools/stand_in/stand_in.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

HttpResponse Exchange(HttpRequest request) {
  HttpTransfer transfer(std::move(request));
  WaitInRealTime([&] { return transfer.IsDone(); });
  return transfer.TakeResponse();
}

class Http : public testing::Test {
 protected:
  HttpRequest Get(const std::string& path) const {
    return {.url = server.Address() + path, .caFile = server.CaFile()};
  }

  StandIn server;
};

/// The stand-in's library hides empty headers, so this reads the request off a bare socket.
TEST(HttpOnTheWire, AnEmptyHeaderIsSentAndNothingIsExpected) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  listen(listener, 1);

  const HttpTransfer transfer({.method = HttpRequest::Method::PostMultipart,
                               .url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)),
                               .headers = {{"Accept-Encoding", ""}},
                               .form = {{"long", std::string(2 << 20, 'a')}}});
  const int connection = accept(listener, nullptr, nullptr);
  std::string head;
  for (char byte = 0; !head.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) head += byte;
  close(connection);
  close(listener);

  EXPECT_THAT(head, HasSubstr("\r\nAccept-Encoding:\r\n"));
  EXPECT_THAT(head, HasSubstr("\r\nContent-Type: multipart/form-data; boundary="));
  EXPECT_THAT(head, Not(HasSubstr("Expect")));
}

TEST_F(Http, RefusesACertificateThatIsUntrustedOrForAnotherHost) {
  const StandIn impostor("127.0.0.2");
  EXPECT_FALSE(Exchange({.url = server.Address()}).ok);
  EXPECT_FALSE(Exchange({.url = server.Address(), .caFile = impostor.CaFile()}).ok);
  EXPECT_FALSE(Exchange({.url = impostor.Address(), .caFile = impostor.CaFile()}).ok);
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_THAT(impostor.Requests(), IsEmpty());
  EXPECT_TRUE(Exchange(Get("/")).ok);
}

TEST_F(Http, SpeaksOnlyTheWebsProtocolsEvenWhenRedirected) {
  const TemporaryFolder folder;
  const std::string file = "file://" + folder.Write("secret", "secret").string();
  for (const std::string& url : {file, std::string(), server.Address().substr(8)}) {
    HttpTransfer transfer({.url = url});
    ASSERT_TRUE(transfer.IsDone()) << url;
    EXPECT_FALSE(transfer.TakeResponse().ok);
  }

  server.Answer("/there", {"found"});
  server.Answer("/moved", {.status = 302, .location = "/there"});
  EXPECT_EQ(Exchange(Get("/moved")).body, "found");
  for (const std::string& location : {file, std::string("ftp://127.0.0.1:1/")}) {
    server.Answer("/moved", {.status = 302, .location = location});
    EXPECT_EQ(Exchange(Get("/moved")).error, "Unsupported protocol") << location;
  }
}

TEST_F(Http, AFaultyReplyIsAFailureWithoutABody) {
  const std::pair<const char*, StandIn::Reply> faults[] = {
      {"error status", {"sorry", 400}},
      {"cut off", {.body = "0123456789", .fault = StandIn::Fault::CutOff}},
      {"too long", {"0123456789+"}},
      {"endless redirect", {.status = 302, .location = "/again"}},
  };
  HttpRequest request = Get("/");
  request.maxBodyBytes = 10;
  for (const auto& [name, reply] : faults) {
    server.Answer("/", reply);
    const HttpResponse response = Exchange(request);
    EXPECT_FALSE(response.ok) << name;
    EXPECT_EQ(response.body, "") << name;
  }
  server.Answer("/", {"0123456789"});
  EXPECT_EQ(Exchange(request).body, "0123456789");
}

TEST_F(Http, AStallingServerHoldsUpNoOtherTransferAndCanBeAbandoned) {
  server.Answer("/stall", {.fault = StandIn::Fault::Stall});
  std::optional<HttpTransfer> stalling(Get("/stall"));
  HttpRequest impatient = Get("/stall");
  impatient.timeout = 100ms;

  EXPECT_EQ(Exchange(impatient).error, "Timeout was reached");
  EXPECT_TRUE(Exchange(Get("/quick")).ok);
  EXPECT_FALSE(stalling->IsDone());

  stalling.reset();
  const auto start = std::chrono::steady_clock::now();
  HttpTransfer::WaitForAll(20s);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
