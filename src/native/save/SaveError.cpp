/*
 * Maps each trouble to the Chinese text shown to the player: what happened, then a line break and
 * what became of the files or what to do.
 */
#include "native/save/SaveError.h"

namespace tarnvale {

std::string_view messageFor(SaveTrouble trouble) {
    switch (trouble) {
    case SaveTrouble::Restored: return "存档已损坏，已恢复到上次启动游戏时的进度。\n损坏的文件仍保留在存档文件夹中。";
    case SaveTrouble::StartedAnew:
        return "存档已损坏，且没有可用的备份，只能重新开始。\n损坏的文件仍保留在存档文件夹中。";
    case SaveTrouble::TooNew: return "存档来自更新版本的游戏，请升级游戏后再试。\n存档没有被改动。";
    case SaveTrouble::InUse: return "游戏已经在运行了。\n请先关闭另一个游戏窗口，再重新启动。";
    case SaveTrouble::CannotOpen:
        return "无法读写存档，磁盘可能已满或不允许写入。\n请检查后重新启动，已有的进度不会丢失。";
    case SaveTrouble::CannotWrite:
        return "进度暂时无法保存，磁盘可能已满或不允许写入。\n请先不要退出，腾出空间后会自动保存。";
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace tarnvale
