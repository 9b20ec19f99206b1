// Filling in the request for the open and save dialogs.
#include "filedialog.h"

#include <algorithm>

#include "app.h"
#include "wnd.h"

namespace {

// Room for any path of MAX_PATH characters in UTF-8, the narrow strings' code page where the
// manifest sets it, which needs up to three bytes for a character.
constexpr std::size_t longestPathBytes = 3 * MAX_PATH + 1;

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const std::string& defaultExtension,
                         const std::string& fileName, DWORD flags, const std::string& filter,
                         CWnd* parent)
    : m_open(openFileDialog != FALSE),
      m_defaultExtension(defaultExtension),
      m_filter(filter),
      m_file(std::max<std::size_t>(longestPathBytes, fileName.size() + 1), '\0') {
    std::replace(m_filter.begin(), m_filter.end(), '|', '\0');
    std::copy(fileName.begin(), fileName.end(), m_file.begin());
    // The extension is given without its dot, as the dialog expects it.
    if (!m_defaultExtension.empty() && m_defaultExtension[0] == '.') {
        m_defaultExtension.erase(0, 1);
    }
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = parent ? parent->m_hWnd : CWnd::GetSafeOwner(nullptr);
    m_ofn.hInstance = AfxGetApp()->m_hInstance;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    m_ofn.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
}

INT_PTR CFileDialog::DoModal() {
    return AfxGetApp()->m_showFileDialog(m_ofn, m_open) ? IDOK : IDCANCEL;
}
