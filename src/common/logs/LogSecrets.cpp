#include "LogSecrets.h"

#include "common/JsonHelper.h"
#include "model/contracts/JsonOut.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <deque>
#include <mutex>

namespace Wavoret::Common::Logs {

namespace {

// A session id is added per session; a few dozen cover every value that can still be in use.
constexpr std::size_t MAX_SECRETS = 64;

struct Store {
    std::mutex mutex;
    std::deque<QString> secrets;
    // Every form of every secret, longest first, so that a secret holding another one is masked whole.
    QStringList forms;
};

// Never destroyed: Qt's messages are masked until the very end of the process.
Store &TheStore()
{
    static Store *const store = new Store();
    return *store;
}

// What the contract writer puts between the quotes of a string.
QString ContractEscaped(const QString &text)
{
    Contracts::JsonOut out;
    out.String(text);
    const QByteArray quoted = out.Take().value_or(QByteArray());
    return QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
}

} // namespace

void LogSecrets::Protect(const QString &secret)
{
    if (secret.isEmpty()) {
        return;
    }
    Store &st = TheStore();
    std::lock_guard lk(st.mutex);
    auto &secrets = st.secrets;
    auto &forms = st.forms;
    if (!secrets.empty() && secrets.back() == secret) {
        return;  // the key is registered on every signed request
    }
    secrets.erase(std::remove(secrets.begin(), secrets.end(), secret), secrets.end());
    secrets.push_back(secret);
    if (secrets.size() > MAX_SECRETS) {
        secrets.pop_front();
    }
    forms.clear();
    for (const QString &s : secrets) {
        // as quoted raw, in an address, and inside the bodies of our two JSON writers
        forms << s << QString::fromUtf8(QUrl::toPercentEncoding(s)) << ContractEscaped(s)
              << JsonHelper::EscapeSpecialSymbols(s);
    }
    forms.removeDuplicates();
    std::sort(forms.begin(), forms.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

QString LogSecrets::Mask(QString text)
{
    Store &st = TheStore();
    std::lock_guard lk(st.mutex);
    for (const QString &form : std::as_const(st.forms)) {
        text.replace(form, QLatin1String(MASK));
    }
    return text;
}

} // namespace Wavoret::Common::Logs
