// The wrapper round libjpeg.
#include <array>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include "export/Codecs.h"
#include "win/Handles.h"

#include <jpeglib.h>

namespace qg {
namespace {

// Compresses a picture of three bytes per pixel into a JPEG file in memory. EncodeJpeg makes one
// writer per picture; Write sets the jump target and runs Compress, libjpeg hands its output to
// Drain through the destination callbacks, and Drain collects it in the file that TakeFile moves
// out. An error, whether libjpeg's or a failed append, jumps back to Write, which returns false,
// so no partial file gets out.
class JpegWriter : Pinned {
public:
    JpegWriter() {
        m_codec.err = jpeg_std_error(&m_errors);
        m_codec.client_data = this;
        // The standard handlers write to the console and end the process.
        m_errors.error_exit = [](j_common_ptr codec) { Of(codec).Fail(); };
        m_errors.output_message = [](j_common_ptr) {};

        m_destination.init_destination = [](j_compress_ptr codec) { Of(codec).Drain(0); };
        // By libjpeg's contract the whole buffer counts as full here, whatever free_in_buffer
        // says.
        m_destination.empty_output_buffer = [](j_compress_ptr codec) -> boolean {
            Of(codec).Drain(kChunkSize);
            return TRUE;
        };
        // The last chunk is usually part full: with 16000 bytes free, 384 are appended.
        m_destination.term_destination = [](j_compress_ptr codec) {
            Of(codec).Drain(kChunkSize - codec->dest->free_in_buffer);
        };
    }
    ~JpegWriter() { jpeg_destroy_compress(&m_codec); }

    // An error jumps back into this function, so nothing that it calls may need a destructor to run.
    bool Write(const Dib& dib, int quality) {
        if (setjmp(m_onError)) {
            return false;
        }
        Compress(dib, quality);
        return true;
    }

    Bytes TakeFile() { return std::move(m_file); }

private:
    static constexpr std::size_t kChunkSize = 16384;

    template <typename Codec>
    static JpegWriter& Of(Codec* codec) {
        return *static_cast<JpegWriter*>(codec->client_data);
    }

    [[noreturn]] void Fail() { std::longjmp(m_onError, 1); }

    void Drain(std::size_t filled) {
        if (!Guarded([&] { m_file.insert(m_file.end(), m_chunk.begin(), m_chunk.begin() + filled); })) {
            Fail();
        }
        m_destination.next_output_byte = m_chunk.data();
        m_destination.free_in_buffer = kChunkSize;
    }

    void Compress(const Dib& dib, int quality) {
        // This clears the struct except for err and client_data, so the destination can be set
        // only afterwards.
        jpeg_create_compress(&m_codec);
        m_codec.dest = &m_destination;
        m_codec.image_width = dib.size.width;
        m_codec.image_height = dib.size.height;
        m_codec.input_components = 3;
        // Rows are passed on blue first, without swapping; the defaults below depend on this
        // colour space.
        m_codec.in_color_space = JCS_EXT_BGR;
        jpeg_set_defaults(&m_codec);
        jpeg_set_quality(&m_codec, quality, /*force_baseline=*/TRUE);
        m_codec.dct_method = JDCT_FLOAT;

        jpeg_start_compress(&m_codec, TRUE);
        // A marker has to come after the start and before the first row. The terminating null is
        // left out.
        jpeg_write_marker(&m_codec, JPEG_COM, reinterpret_cast<const JOCTET*>(kImageSoftware),
                          sizeof kImageSoftware - 1);
        for (int y = 0; y < dib.size.height; ++y) {
            JSAMPROW row = const_cast<JSAMPLE*>(dib.Row(y));
            jpeg_write_scanlines(&m_codec, &row, 1);
        }
        jpeg_finish_compress(&m_codec);
    }

    jpeg_compress_struct m_codec{};
    jpeg_error_mgr m_errors{};
    jpeg_destination_mgr m_destination{};
    std::jmp_buf m_onError;
    std::array<JOCTET, kChunkSize> m_chunk;
    Bytes m_file;
};

}  // namespace

std::optional<Bytes> EncodeJpeg(const Dib& dib, int quality) {
    JpegWriter writer;
    return writer.Write(dib, quality) ? std::optional(writer.TakeFile()) : std::nullopt;
}

}  // namespace qg
