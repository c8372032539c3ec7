#pragma once

#include <string>
#include <string_view>

namespace brenk::report {

// Appends `text` (UTF-8) as HTML text or attribute value, by valkor::AppendEscapedMarkup, so
// that nothing of a catalogue can end a tag, an attribute or the page's encoding.
void AppendEscaped(std::string& out, std::string_view text);
std::string Escaped(std::string_view text);
// The same for a model's UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Escaped(std::wstring_view text);

// A relative path ('/'-separated) as a URL path: every byte but letters, digits, "-._~" and '/'
// percent-encoded, so that a file name with spaces, '#', '?' or accents is one link target.
std::string UrlPath(std::string_view path);

// The address as a link when it is one the dialog would open (valkor::IsWebAddress), else as
// escaped text marked as not opened; empty for an empty address.
std::string WebAddressHtml(std::string_view address);

}  // namespace brenk::report
