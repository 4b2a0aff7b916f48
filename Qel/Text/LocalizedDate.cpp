#include "Qel/Text/LocalizedDate.hpp"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <memory>

#include "Qel/Platform/Runtime/Calendar.hpp"

namespace qel {

std::string localizedDate(Date date, std::string_view skeleton, std::string_view languageCode) {
  return localizedDates({date}, skeleton, languageCode).front();
}

std::vector<std::string> localizedDates(const std::vector<Date>& dates, std::string_view skeleton,
                                        std::string_view languageCode) {
  const auto fallback = [&dates] {
    std::vector<std::string> out;
    for (const Date d : dates) out.push_back(dayKey(d));
    return out;
  };
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = icu::Locale::forLanguageTag(std::string(languageCode), status);
  if (U_FAILURE(status)) return fallback();
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  if (U_FAILURE(status) || !generator) return fallback();
  const auto pattern = generator->getBestPattern(
      icu::UnicodeString::fromUTF8(icu::StringPiece(skeleton.data(), std::int32_t(skeleton.size()))), status);
  icu::SimpleDateFormat format(pattern, locale, status);
  if (U_FAILURE(status)) return fallback();
  std::vector<std::string> out;
  for (const Date date : dates) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
    icu::UnicodeString text;
    format.format(UDate(ms), text);
    text.toUTF8String(out.emplace_back());
  }
  return out;
}

}  // namespace qel
