#include "tools/sheet_templates/ods_template.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>

#include "tools/sheet_templates/ods_template_xml.h"

namespace {

// 2024-04-01 00:00 in the archive's own (MS-DOS) form, a fixed time for
// every entry, so that every build writes the same file in any time zone.
constexpr zip_uint16_t kEntryDosTime = 0;
constexpr zip_uint16_t kEntryDosDate = (2024 - 1980) << 9 | 4 << 5 | 1;

// Adds `bytes` as the entry `name`, deflated or, for "mimetype", stored.
bool AddEntry(zip_t* archive, const char* name, const std::string& bytes, bool stored) {
  void* copy = std::malloc(bytes.size());
  if (!copy) return false;
  // NOLINTNEXTLINE(bugprone-not-null-terminated-result): bytes, not a C string
  std::memcpy(copy, bytes.data(), bytes.size());
  zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), 1);
  if (!source) {
    std::free(copy);
    return false;
  }
  const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  const auto entry = static_cast<zip_uint64_t>(index);
  return zip_set_file_compression(archive, entry, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9) == 0 &&
         zip_file_set_dostime(archive, entry, kEntryDosTime, kEntryDosDate, 0) == 0;
}

}  // namespace

bool WriteOdsTemplate(const std::string& path, std::string& error) {
  int code = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    error = "cannot create " + path;
    return false;
  }
  const bool added = AddEntry(archive, "mimetype", kOdsMimeType, true) &&
                     AddEntry(archive, "META-INF/manifest.xml", OdsTemplateManifest(), false) &&
                     AddEntry(archive, "meta.xml", OdsTemplateMeta(), false) &&
                     AddEntry(archive, "styles.xml", OdsTemplateStyles(), false) &&
                     AddEntry(archive, "content.xml", OdsTemplateContent(), false);
  if (!added) {
    error = "cannot write " + path + ": " + zip_strerror(archive);
    zip_discard(archive);
    return false;
  }
  if (zip_close(archive) != 0) {
    error = "cannot write " + path + ": " + zip_strerror(archive);
    zip_discard(archive);
    return false;
  }
  return true;
}
