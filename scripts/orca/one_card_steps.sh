# The steps of one card, sourced by speak_one_card.sh (step NAME KEYS...; type:TEXT types TEXT).
# The main window opens with the focus on the board; 山田's game is chosen from the lists.
step "対局者へ (Tab ×10)" Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
step "対局の一覧で ↓ (第１局を選ぶ)" Tab Down
step "碁盤へ (Shift+Tab ×11)" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
step "← (カーソル)" Left
step "← ×5" Left Left Left Left Left
step "↑ ×5" Up Up Up Up Up
step "Enter (7 手目を置く、白 2 を取る)" Return
step "→" Right
step "座標入力へ (Shift+Tab)" shift+Tab
step "5-6 と Enter (8 手目)" type:5-6 Return
step "着手記録へ (Shift+Tab ×8)" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
step "Enter (着手記録)" Return
step "返信 (Alt+5)" alt+5
step "通信文に打つ" type:よろしく
step "レイアウトへ (Tab ×9)" Tab Tab Tab Tab Tab Tab Tab Tab Tab
step "Enter (レイアウトへ)" Return
step "Enter (入力へ)" Return
step "宛名画面へ (Tab ×5)" Tab Tab Tab Tab Tab
step "Enter (宛名画面へ)" Return
step "郵便番号 1600023" type:1600023
step "住所 1 行目に打つ" type:東京都新宿区
step "住所 2 行目へ (Tab)" Tab
step "住所 3 行目へ (Tab)" Tab
step "宛名 1 行目へ (Tab)" Tab
step "宛名 2 行目へ (Tab)" Tab
step "差出人 1 行目へ (Tab)" Tab
step "差出人 1 行目に打つ" type:大阪市
step "差出人 2 行目へ (Tab)" Tab
