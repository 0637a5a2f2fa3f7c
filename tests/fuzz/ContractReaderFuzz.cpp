// Any bytes into the reader of every contract: the first byte picks the contract, the rest is the
// text. Whatever reads must write, and what was written must read and write the same text again.

#include "model/contracts/ContractTable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace Wavoret::Contracts;
    if (size == 0)
        return 0;
    const std::vector<ContractEntry> &contracts = AllContracts();
    const ContractEntry &contract = contracts[data[0] % contracts.size()];
    const QByteArrayView text(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    ReadError error;
    const auto written = contract.reread(text, &error);
    if (!written) {
        // a failed read always says why; no message means the write of a read value failed
        if (error.message.isEmpty())
            __builtin_trap();
        return 0;
    }
    const auto again = contract.reread(*written, &error);
    if (!again || *again != *written)
        __builtin_trap();
    return 0;
}
