/*
 * Saves the settings and warns once per run of failures: fail, fail, success, fail shows two
 * boxes.
 */
#include "platform/settings_saver.h"

namespace rupora {

bool SettingsSaver::save() {
    const SaveResult result = SaveSettings(state_.settingsPath(), state_.settings());
    if (result.ok()) {
        failureTold_ = false;
        return true;
    }
    if (!failureTold_) {
        // Set before the box opens, so a save() failing meanwhile opens no second one.
        failureTold_ = true;
        boxes_.show(
            QStringLiteral("設定を保存できませんでした。変更した設定はプログラムを終了するまで有効です。\n") +
                result.message(),
            QStringLiteral("設定の保存"), MsgButtons::Ok, MsgIcon::Warning);
    }
    return false;
}

} // namespace rupora
