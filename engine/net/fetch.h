#pragma once

#include "engine/net/http.h"
#include "engine/scene/routine.h"

/// For a routine to await: carries out the request while frames go on, and lets at least one pass even if it
/// fails at once. Stopping the routine abandons the request.
inline Routine Fetch(HttpRequest request, HttpResponse& response) {
  HttpTransfer transfer(std::move(request));
  co_await Wait([&transfer] { return transfer.IsDone(); });
  response = transfer.TakeResponse();
}
