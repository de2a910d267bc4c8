/*
 * Feeds the input to a FrameReader in small pieces and checks each message that comes out. A
 * message must survive Format and Parse, and also Frame and a second reader. At the end, the bytes
 * read and the bytes still pending must add up to the input.
 */
#include "fuzz/NetworkMessageEntry.h"

#include "network/Message.h"
#include "network/NetworkErrors.h"

namespace Tessarix::Fuzz {

std::string NetworkMessages(std::string_view input) {
    if (input.empty()) return {};
    // The first byte sets the piece size, from 1 to 16: 0 gives 1 and 35 gives 4.
    const std::size_t piece = static_cast<unsigned char>(input.front()) % 16 + 1;
    input.remove_prefix(1);
    Net::FrameReader reader;
    std::size_t read = 0;  // bytes of whole frames read
    try {
        for (std::size_t at = 0; at < input.size(); at += piece) {
            reader.Append(input.substr(at, piece));
            Net::Message message;
            // One piece can complete several frames, so the reader is emptied before the next
            // piece.
            while (reader.Next(message)) {
                const std::string payload = Net::Format(message);
                if (!(Net::Parse(payload) == message)) return "a message reads back differently";
                Net::FrameReader again;
                again.Append(Net::Frame(message));
                Net::Message copy;
                if (!again.Next(copy) || !(copy == message))
                    return "a frame reads back differently";
                // The size comes from Format, so the final sum also fails if Format gives a length
                // other than the one received.
                read += Net::kHeaderSize + payload.size();
            }
        }
    } catch (const ENetwork& e) {
        if (e.Message().empty() || e.Code() != -309) return "a refusal without a message";
        return {};
    }
    if (read + reader.Pending() != input.size()) return "bytes were lost or made";
    if (reader.Pending() >= Net::kHeaderSize + Net::kLargestPayload) {
        return "a frame larger than the limit is still awaited";
    }
    return {};
}

}  // namespace Tessarix::Fuzz
