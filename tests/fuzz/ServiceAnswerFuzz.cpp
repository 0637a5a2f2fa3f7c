// Service answers as the connector and the session request read them, from arbitrary bytes. The
// first byte picks the reader: the error classification (then two bytes of status and whether
// ordinary requests are held back) or the session answer. The rest is the answer's text.

#include "api/requests/GeneralErrors.h"
#include "api/session/SessionAnswer.h"
#include "common/JsonParts.h"
#include "common/ObjectConverter.h"
#include "common/logs/LogSecrets.h"

#include <cstddef>
#include <cstdint>

// The log is not part of this run.
void Wavoret::Common::ObjectConverter::LogFailure(const char *, const QString &, const QString &) {}

namespace {

using namespace Wavoret;

void Classify(const std::uint8_t *data, std::size_t size)
{
    if (size < 3) {
        return;
    }
    Api::Requests::HttpResponse response;
    response.HttpStatus = (data[0] << 8 | data[1]) % 700;
    const bool heldBack = data[2] & 1;
    response.JsonData = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));
    Api::Requests::GeneralErrors::HandleGeneralErrors(response, heldBack);
    const qint32 status = response.HttpStatus;
    if (response.IsOkay != (status == 200))
        __builtin_trap();
    const bool mayAsk = status >= 502 || (status >= 401 && status <= 499 && !heldBack);
    if ((response.IsRediscoveryNeeded && !mayAsk) || (status >= 502 && !response.IsRediscoveryNeeded))
        __builtin_trap();
}

void ReadSession(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto session = Api::Session::SessionAnswer::Read(text);
    const QString loggable = Api::Session::SessionAnswer::Loggable(text);
    // What is logged of an object is still an object.
    if (Common::JsonParts::ParseObject(text) && !Common::JsonParts::ParseObject(loggable))
        __builtin_trap();
    // A session id never reaches the log (one holding the mask's own character can reappear).
    const QString id = session ? session->session_id() : QString();
    if (!id.isEmpty() && !id.contains(u'*') && Common::Logs::LogSecrets::Mask(loggable).contains(id))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        Classify(data + 1, size - 1);
    else
        ReadSession(data + 1, size - 1);
    return 0;
}
