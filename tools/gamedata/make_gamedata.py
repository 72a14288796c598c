#!/usr/bin/env python3
"""Writes the game-data sets: the built-in one that ships with the app
(data/builtin/) and the test server's (tools/testserver/fixtures/).

Both are small but complete: every table the client cuts, five machines of
engine types 1, 2, 4, 5 and 6 (machine 2 disabled), 500 levels, five VIP
statuses and two outcome scenarios. The server's set differs from the built-in
one in its versions and a few values, so a test can tell which set is in force.

Run from the repository root: python3 tools/gamedata/make_gamedata.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

SYMBOLS = [
    ("cherry", 1), ("lemon", 2), ("orange", 3), ("plum", 4), ("bell", 5),
    ("bar", 6), ("seven", 7), ("x2", 102), ("x3", 103),
    ("scatter", 997), ("bonus", 998), ("wild", 999),
]

# Lines of a 5-reel machine on the 3 x 5 grid (cell = row * 5 + reel).
LINES_5 = "5,6,7,8,9|0,1,2,3,4|10,11,12,13,14|0,6,12,8,4|10,6,2,8,14"


def strip(machine, reel):
    """Twelve positions; every reel shows every ordinary symbol."""
    base = ["cherry", "lemon", "orange", "plum", "bell", "bar", "seven", "cherry", "lemon", "orange", "bell", "plum"]
    special = {1: "x2", 2: "x3", 4: "wild", 5: "bonus", 6: "seven"}.get(machine, "bar")
    s = base[reel:] + base[:reel]
    # Machine 1 shows no multiplier: each one on a line pays a bonus of its
    # own, whatever the pays, about the whole stake alone.
    s[9] = "bar" if machine == 1 else special
    if machine == 1 and reel in (0, 2, 4):
        s[11] = "scatter"
    return s


def reel_rows(machines, version, free=False):
    rows = []
    for m in machines:
        if free and m != 1:
            continue
        for reel in range(1, 6):
            s = strip(m, reel - 1)
            if free:
                s = s[::-1]
            # Positions are written out of order and 10 apart: the client sorts
            # them as numbers and numbers the strip from 0.
            order = list(range(len(s)))
            order = order[1::2] + order[0::2]
            for j in order:
                rows.append({
                    "idGames": str(m), "reelNum": str(reel), "idPosition": str((j + 1) * 10),
                    "codeSymbols": s[j], "chance": "3" if s[j] in ("cherry", "lemon") else "1",
                    "version": str(version),
                })
    return rows


PAYS = {"cherry": (0, 2, 5, 10), "lemon": (0, 2, 5, 10), "orange": (0, 3, 8, 15), "plum": (0, 3, 8, 15),
        "bell": (0, 5, 10, 25), "bar": (0, 5, 15, 40), "seven": (0, 10, 25, 100), "scatter": (0, 5, 10, 15)}


def paytable_rows(machines):
    rows = []
    for m in machines:
        for code, (p2, p3, p4, p5) in PAYS.items():
            rows.append({"idGames": str(m), "codeSymbols": code, "in_a_row_2": scaled(m, p2),
                         "in_a_row_3": scaled(m, p3), "in_a_row_4": scaled(m, p4), "in_a_row_5": scaled(m, p5)})
    return rows


# The engines of these machines pay a group only when every position of the
# line matches a column: their "three in a row" names the two last positions
# as any symbol, or it would never pay.
FULL_LINE_MACHINES = {1, 2, 3, 4, 6, 8, 9, 11, 12, 13, 15, 17}
ANY_SYMBOL = ",".join(code for code, _ in SYMBOLS if code not in ("scatter", "bonus"))


def columns(machine, accepted, count):
    cols = [accepted] * count
    if machine in FULL_LINE_MACHINES:
        cols += [ANY_SYMBOL] * (5 - count)
    return "|".join(cols)


def group_rows(machines, version):
    rows = []
    for m in machines:
        gid = 0
        for code, (p2, p3, p4, p5) in PAYS.items():
            if code == "scatter":
                continue
            for count, pay in ((5, p5), (4, p4), (3, p3)):
                gid += 1
                rows.append({"idGames": str(m), "id": str(100 - gid * 3), "symbolGroup": columns(m, code, count),
                             "pay": scaled(m, pay), "version": str(version)})
        if m == 1:
            # A multiplier-only group: any multiplier on the first three reels.
            rows.append({"idGames": "1", "id": "1", "symbolGroup": columns(1, "x2,x3", 3), "pay": scaled(1, 1),
                         "version": str(version)})
    return rows


# The machines beyond the first five: id, unlock level and lowest bet. Every
# machine the client knows by id has a row, so the chooser shows each once.
MORE_MACHINES = [(3, 2, 50), (7, 4, 100), (8, 6, 100), (9, 7, 100), (10, 9, 100), (11, 10, 100), (12, 11, 500),
                 (13, 12, 500), (14, 13, 500), (15, 14, 500), (17, 15, 500), (19, 16, 1000), (25, 18, 1000)]
MACHINES = [1, 2, 4, 5, 6] + [m for m, _, _ in MORE_MACHINES]

# Each machine's pays are the table's, times its own factor, so that it
# returns 0.9 to 0.97 of the stake (measured by the payout simulation test).
# The stake is the bet; every line pays its reward times the bet.
PAY_SCALE = {1: 2.6075, 2: 1.8704, 4: 0.752, 5: 0.271, 6: 1.2637, 3: 2.0073, 7: 0.2354, 8: 2.0073, 9: 2.0223, 10: 0.2354, 11: 2.0073, 12: 2.0073, 13: 2.0073, 14: 1.9956, 15: 2.0073, 17: 2.0073, 19: 0.2354, 25: 0.2354}


def scaled(machine, pay):
    # In fiftieths: every bet (50 and more) wins whole credits.
    return round(pay * PAY_SCALE[machine] * 50) / 50


def halls(server):
    wheel_rules = {str(k): {"reward": 100 * k, "chance": 1 if k % 2 else 2} for k in range(1, 23)}
    rows = {
        1: {"order_id": 1, "allowed_level": 1, "enabled": 1, "code": 101,
            "settings": {"BETS": "50,100,500,1000" if not server else "50,100,500,1000,5000",
                         "LINES": LINES_5, "SPIN_SPEED": 40, "START_COMBINATION": "0,0,0,0,0",
                         "SUBSTITUTE_COMBINATIONS": json.dumps({"1": [6, 5, 4, 3, 2], "2": [0, 11, 10, 9, 8],
                                                                "3": [1, 0, 11, 10, 9]})}},
        2: {"order_id": 2, "allowed_level": 5, "enabled": 0, "code": 102,
            "settings": {"BETS": "100,500,1000", "LINES": LINES_5}},
        4: {"order_id": 3, "allowed_level": 3, "enabled": 1, "code": 104,
            "settings": {"BETS": "100,500,1000", "LINES": LINES_5,
                         "SUBSTITUTE_COMBINATIONS": json.dumps({"1": [0, 11, 10, 9, 8], "2": [6, 5, 4, 3, 2]})}},
        5: {"order_id": 4, "allowed_level": 5, "enabled": 1, "code": 105,
            "settings": {"BETS": "100,500,1000,5000", "LINES": LINES_5, "RULES": json.dumps(wheel_rules),
                         "SUBSTITUTE_COMBINATIONS": json.dumps({"1": [9, 8, 7, 6, 5], "2": [6, 5, 4, 3, 2]})}},
        6: {"order_id": 5, "allowed_level": 8, "enabled": 1, "code": 106,
            "settings": {"BETS": "500,1000,5000", "LINES": LINES_5,
                         "RULES": json.dumps({"1": 0.1, "2": 0.05, "3": 0.02})}},
    }
    for n, (m, level, bet) in enumerate(MORE_MACHINES):
        settings = {"BETS": ",".join(str(bet * k) for k in (1, 2, 10)), "LINES": LINES_5}
        if m == 14:  # the second machine with a bonus wheel
            settings["RULES"] = json.dumps(wheel_rules)
        rows[m] = {"order_id": 6 + n, "allowed_level": level, "enabled": 1, "code": 100 + m, "settings": settings}
    # Each machine opens on a grid of its own.
    for m, row in rows.items():
        row["settings"].setdefault("START_COMBINATION", ",".join(str((m * (r + 3) + r) % 12) for r in range(5)))
    return {str(k): dict({"id": str(k)}, **v) for k, v in rows.items()}


def level_width(n):
    """Rating a level takes: growing with the square of the level, so levels
    come further apart as the bets rise; from level 60 on by a fixed step, so
    the top of row 500 stays within a 32-bit rating."""
    if n <= 60:
        return 800 * n * n
    return 800 * 60 * 60 + 5000 * (n - 60)


def levels():
    out = {}
    lower = 0
    for n in range(1, 501):
        upper = lower + level_width(n)
        out[str(n)] = {"id": str(n), "idLevels": str(n), "bonus": str(100 * n), "ratingLowerLimit": str(lower),
                       "ratingUpperLimit": str(upper), "3hoursBonus": str(50 * n), "dailyBonus": str(200 * n)}
        lower = upper
    return out


def vips():
    limits = [0, 100, 500, 2000, 10000, 100000]
    return {str(i): {"id": str(i), "code": "vip_status_%d" % i, "purchaseBonus": str(5 * (i - 1)),
                     "dailyBonus": str(10 * (i - 1)), "pointLowerLimit": str(limits[i - 1]),
                     "pointUpperLimit": str(limits[i])} for i in range(1, 6)}


def scenarios(server):
    return [
        {"idScenario": "1", "levels_interval": "10", "trigger": "newbie", "settings": "0", "priority": "1",
         "range": "50", "hitrate": "0.02" if not server else "0.025", "pay_min": "5", "pay_max": "50",
         "max_credits": "100000", "max_complete_count": "3", "can_bankrot": "0"},
        {"idScenario": "2", "levels_interval": "0", "trigger": "payer", "settings": "0", "priority": "2",
         "range": "20", "hitrate": "0.1", "pay_min": "10", "pay_max": "100", "max_credits": "5000000",
         "max_complete_count": "0", "can_bankrot": "1"},
    ]


def game_data(server):
    version = 2 if server else 1
    machines = MACHINES
    return {
        "levels": levels(),
        "achievements": {},
        "leagues": {},
        "rooms": {},
        "ranks": {},
        "powerUps": [{"id": 1, "code": "booster_x2"}, {"id": 2, "code": "instant_win"}, {"id": 3, "code": "double_daub"}],
        "items": {},
        "collections": {"fruits": {"code": "fruits", "items": ["cherry", "lemon", "orange"], "enabled": 1}},
        "viralRequestCodes": {},
        "messages": [{"code": "gift", "type": "gift"}, {"code": "help_request", "type": "help_request"},
                     {"code": "gift_collection_item", "type": "gift"},
                     {"code": "help_request_collection_item", "type": "help_request"},
                     {"code": "help_response", "type": "help_response"},
                     {"code": "message_custom", "type": "message"}],
        "giftDescriptions": {"gift": {"credits": 1000, "coins": 1, "boosters": 1},
                             "help": {"credits": 500, "coins": 1, "boosters": 1}},
        "halls": halls(server),
        "promos": {},
        "minigames": {},
        "brokers": {"1": {"host": "broker1.invalid", "path": "/broker/"}},
        "locations": {},
        "worlds": {},
        "symbols": [{"code": c, "intcode": str(i)} for c, i in SYMBOLS],
        "paytable": paytable_rows(machines),
        "groupsPaytable": group_rows(machines, version),
        "reels": reel_rows(machines, version),
        "freespinReels": reel_rows(machines, version, free=True),
        "wheel": [{"idWheel": "1", "slotNum": str(k), "reward": str(250 * k), "chance": "6"} for k in range(16, 0, -1)],
        "returnBonus": {"day1": 100, "day2": 120, "day3": 150, "day4": 175, "day5": 200},
        "tutorialSettings": {},
        "oneHourBonus": {"value": 500 if not server else 750},
        "vips": vips(),
        "scenarios": scenarios(server),
    }


# Every token in the eight languages of the product: en, fr, es, it, de, jp, pt, ru.
TOKENS = {
    "cannot_download_slot_title": ["No connection", "Pas de connexion", "Sin conexión", "Nessuna connessione",
                                   "Keine Verbindung", "接続されていません", "Sem conexão", "Нет соединения"],
    "cannot_download_slot_message": [
        "This slot is not downloaded yet. Connect to the internet to play it.",
        "Cette machine n'est pas encore téléchargée. Connectez-vous à Internet pour y jouer.",
        "Esta tragamonedas aún no se ha descargado. Conéctate a internet para jugarla.",
        "Questa slot non è ancora stata scaricata. Connettiti a Internet per giocarci.",
        "Dieser Automat ist noch nicht heruntergeladen. Verbinde dich mit dem Internet, um ihn zu spielen.",
        "このスロットはまだダウンロードされていません。インターネットに接続してプレイしてください。",
        "Este caça-níquel ainda não foi baixado. Conecte-se à internet para jogar.",
        "Этот автомат ещё не загружен. Подключитесь к интернету, чтобы сыграть.",
    ],
    "try_again": ["TRY AGAIN", "RÉESSAYER", "REINTENTAR", "RIPROVA", "ERNEUT VERSUCHEN", "再試行", "TENTAR DE NOVO",
                  "ПОВТОРИТЬ"],
    "bonus5tf1": ["BONUS WIN", "GAIN BONUS", "PREMIO BONUS", "VINCITA BONUS", "BONUSGEWINN", "ボーナス獲得",
                  "PRÊMIO BÔNUS", "БОНУСНЫЙ ВЫИГРЫШ"],
    "bonus5tf2": ["reward x bet", "gain x mise", "premio x apuesta", "premio x puntata", "Gewinn x Einsatz",
                  "報酬 x ベット", "prêmio x aposta", "награда x ставка"],
    "LATER": ["LATER", "PLUS TARD", "MÁS TARDE", "PIÙ TARDI", "SPÄTER", "あとで", "MAIS TARDE", "ПОЗЖЕ"],
    "failedToLoadData": ["Some game data could not be loaded. Please try again.",
                         "Certaines données du jeu n'ont pas pu être chargées. Veuillez réessayer.",
                         "No se pudieron cargar algunos datos del juego. Inténtalo de nuevo.",
                         "Non è stato possibile caricare alcuni dati del gioco. Riprova.",
                         "Einige Spieldaten konnten nicht geladen werden. Bitte versuche es erneut.",
                         "ゲームデータの一部を読み込めませんでした。もう一度お試しください。",
                         "Não foi possível carregar alguns dados do jogo. Tente novamente.",
                         "Не удалось загрузить часть данных игры. Попробуйте ещё раз."],
    "error": ["Error", "Erreur", "Error", "Errore", "Fehler", "エラー", "Erro", "Ошибка"],
    "slot_unlocked_title": ["New slot unlocked!", "Nouvelle machine débloquée !", "¡Nueva tragamonedas desbloqueada!",
                            "Nuova slot sbloccata!", "Neuer Automat freigeschaltet!", "新しいスロットが解放されました！",
                            "Novo caça-níquel desbloqueado!", "Открыт новый автомат!"],
    "slot_unlocked_description": ["You can play a new slot now.", "Vous pouvez maintenant jouer à une nouvelle machine.",
                                  "Ya puedes jugar a una nueva tragamonedas.", "Ora puoi giocare a una nuova slot.",
                                  "Du kannst jetzt einen neuen Automaten spielen.", "新しいスロットで遊べるようになりました。",
                                  "Agora você pode jogar um novo caça-níquel.", "Теперь вы можете играть на новом автомате."],
    # The daily wheel.
    "DAY": ["DAY", "JOUR", "DÍA", "GIORNO", "TAG", "日目", "DIA", "ДЕНЬ"],
    "SPIN": ["SPIN", "TOUR", "GIRO", "GIRO", "DREH", "スピン", "GIRO", "СПИН"],
    "claim": ["Claim", "Réclamer", "Reclamar", "Riscuoti", "Abholen", "受け取る", "Resgatar", "Забрать"],
    "spinBonus": ["Spin bonus:", "Bonus du tour :", "Bono de giro:", "Bonus giro:", "Dreh-Bonus:", "スピンボーナス：",
                  "Bônus do giro:", "Бонус вращения:"],
    "dailyBonus": ["Daily bonus:", "Bonus du jour :", "Bono diario:", "Bonus giornaliero:", "Tagesbonus:",
                   "デイリーボーナス：", "Bônus diário:", "Ежедневный бонус:"],
    "vipBonus": ["VIP bonus:", "Bonus VIP :", "Bono VIP:", "Bonus VIP:", "VIP-Bonus:", "VIPボーナス：", "Bônus VIP:",
                 "VIP-бонус:"],
    "totalBonus": ["Total:", "Total :", "Total:", "Totale:", "Gesamt:", "合計：", "Total:", "Итого:"],
    # The free-credits and daily-bonus dialogs.
    "3h_BONUS": ["3-HOUR BONUS", "BONUS 3 HEURES", "BONO DE 3 HORAS", "BONUS 3 ORE", "3-STUNDEN-BONUS", "3時間ボーナス",
                 "BÔNUS DE 3 HORAS", "БОНУС 3 ЧАСА"],
    "LOGIN_BONUS": ["DAILY BONUS", "BONUS DU JOUR", "BONO DIARIO", "BONUS GIORNALIERO", "TAGESBONUS", "デイリーボーナス",
                    "BÔNUS DIÁRIO", "ЕЖЕДНЕВНЫЙ БОНУС"],
    "collect_in": ["Collect in", "Disponible dans", "Recoger en", "Riscuoti tra", "Abholen in", "受け取りまで",
                   "Coletar em", "Забрать через"],
    "OFFERS": ["OFFERS", "OFFRES", "OFERTAS", "OFFERTE", "ANGEBOTE", "オファー", "OFERTAS", "ПРЕДЛОЖЕНИЯ"],
    "btnAskFriends": ["ASK FRIENDS", "DEMANDER AUX AMIS", "PEDIR A AMIGOS", "CHIEDI AGLI AMICI", "FREUNDE FRAGEN",
                      "友達に頼む", "PEDIR AOS AMIGOS", "ПОПРОСИТЬ ДРУЗЕЙ"],
    "FREE_CREDITS": ["FREE CREDITS", "CRÉDITS GRATUITS", "CRÉDITOS GRATIS", "CREDITI GRATIS", "GRATIS-CREDITS",
                     "無料クレジット", "CRÉDITOS GRÁTIS", "БЕСПЛАТНЫЕ КРЕДИТЫ"],
    "thankYouForYourComingBack": ["thank you for coming back!", "merci d'être revenu !", "¡gracias por volver!",
                                  "grazie per essere tornato!", "danke, dass du wieder da bist!",
                                  "戻ってきてくれてありがとう！", "obrigado por voltar!", "спасибо, что вернулись!"],
    "PostToFacebook": ["Post to Facebook", "Publier sur Facebook", "Publicar en Facebook", "Pubblica su Facebook",
                       "Auf Facebook posten", "Facebookに投稿", "Publicar no Facebook", "Опубликовать в Facebook"],
    # The slot chooser's tiles and the machine loader's messages.
    "unlockAt": ["UNLOCK AT", "DÉBLOQUÉ AU", "SE DESBLOQUEA EN", "SBLOCCA AL", "FREI AB", "解放レベル", "LIBERA NO",
                 "ОТКРОЕТСЯ НА"],
    "L_E_V_E_L": ["LEVEL", "NIVEAU", "NIVEL", "LIVELLO", "LEVEL", "レベル", "NÍVEL", "УРОВНЕ"],
    "SUPPHIRE": ["SAPPHIRE", "SAPHIR", "ZAFIRO", "ZAFFIRO", "SAPHIR", "サファイア", "SAFIRA", "САПФИР"],
    "COMING_SOON": ["COMING SOON", "BIENTÔT", "PRÓXIMAMENTE", "IN ARRIVO", "DEMNÄCHST", "近日公開", "EM BREVE", "СКОРО"],
    "something_wrong_press_ok": ["Something went wrong. Press OK.", "Un problème est survenu. Appuyez sur OK.",
                                 "Algo salió mal. Pulsa OK.", "Qualcosa è andato storto. Premi OK.",
                                 "Etwas ist schiefgelaufen. Drücke OK.", "問題が発生しました。OKを押してください。",
                                 "Algo deu errado. Toque em OK.", "Что-то пошло не так. Нажмите OK."],
    "connection_problem": ["Connection problem", "Problème de connexion", "Problema de conexión",
                           "Problema di connessione", "Verbindungsproblem", "接続に問題があります", "Problema de conexão",
                           "Проблема с соединением"],
    # The boot's message boxes and screens, drawn into their art.
    "ok": ["OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK"],
    "yes": ["YES", "OUI", "SÍ", "SÌ", "JA", "はい", "SIM", "ДА"],
    "no": ["NO", "NON", "NO", "NO", "NEIN", "いいえ", "NÃO", "НЕТ"],    # The system dialogs: message box, toasts, connection and double-login dialogs.
    "Message": ["Message", "Message", "Mensaje", "Messaggio", "Nachricht", "メッセージ", "Mensagem", "Сообщение"],
    # The guided first visit of a bingo room.
    "welcome_miravoss": ["Welcome to the bingo hall!", "Bienvenue dans la salle de bingo !", "¡Bienvenido a la sala de bingo!",
                         "Benvenuto nella sala bingo!", "Willkommen im Bingosaal!", "ビンゴホールへようこそ！",
                         "Bem-vindo à sala de bingo!", "Добро пожаловать в бинго-зал!"],
    "skipTutorial": ["SKIP", "PASSER", "SALTAR", "SALTA", "ÜBERSPRINGEN", "スキップ", "PULAR", "ПРОПУСТИТЬ"],
    "sureToSkip2": ["Skip the tutorial?", "Passer le tutoriel ?", "¿Saltar el tutorial?", "Saltare il tutorial?",
                    "Tutorial überspringen?", "チュートリアルをスキップしますか？", "Pular o tutorial?",
                    "Пропустить обучение?"],
    "are_you_sure2": ["Are you sure?", "Êtes-vous sûr ?", "¿Estás seguro?", "Sei sicuro?", "Bist du sicher?",
                      "よろしいですか？", "Tem certeza?", "Вы уверены?"],
    "loading...": ["Loading...", "Chargement...", "Cargando...", "Caricamento...", "Wird geladen...", "読み込み中...",
                   "Carregando...", "Загрузка..."],
    "CONFIRM": ["CONFIRM", "CONFIRMER", "CONFIRMAR", "CONFERMA", "BESTÄTIGEN", "確認", "CONFIRMAR", "ПОДТВЕРДИТЬ"],
    "CANCEL": ["CANCEL", "ANNULER", "CANCELAR", "ANNULLA", "ABBRECHEN", "キャンセル", "CANCELAR", "ОТМЕНА"],
    "play": ["PLAY", "JOUER", "JUGAR", "GIOCA", "SPIELEN", "プレイ", "JOGAR", "ИГРАТЬ"],
    "PLAY_NOW!": ["PLAY!", "JOUER !", "¡JUGAR!", "GIOCA!", "LOS!", "プレイ！", "JOGAR!", "ИГРАТЬ!"],
    "hiddenProfile": ["This profile is hidden.", "Ce profil est masqué.", "Este perfil está oculto.",
                      "Questo profilo è nascosto.", "Dieses Profil ist verborgen.", "このプロフィールは非公開です。",
                      "Este perfil está oculto.", "Этот профиль скрыт."],
    "refillCoins": ["REFILL", "RECHARGER", "RECARGAR", "RICARICA", "AUFFÜLLEN", "補充", "RECARREGAR", "ПОПОЛНИТЬ"],
    "txtTitleReloadDialog": ["Game opened elsewhere", "Jeu ouvert ailleurs", "Juego abierto en otro lugar",
                             "Gioco aperto altrove", "Spiel woanders geöffnet", "別の場所でゲームが開かれました",
                             "Jogo aberto em outro lugar", "Игра открыта в другом месте"],
    "txtBasic1_reloadDialog": ["The game was opened in another window or on another device.",
                               "Le jeu a été ouvert dans une autre fenêtre ou sur un autre appareil.",
                               "El juego se abrió en otra ventana o en otro dispositivo.",
                               "Il gioco è stato aperto in un'altra finestra o su un altro dispositivo.",
                               "Das Spiel wurde in einem anderen Fenster oder auf einem anderen Gerät geöffnet.",
                               "ゲームが別のウィンドウまたは別の端末で開かれました。",
                               "O jogo foi aberto em outra janela ou em outro dispositivo.",
                               "Игра открыта в другом окне или на другом устройстве."],
    "txtBasic2_reloadDialog": ["Press PLAY to continue here.", "Appuyez sur JOUER pour continuer ici.",
                               "Pulsa JUGAR para continuar aquí.", "Premi GIOCA per continuare qui.",
                               "Drücke SPIELEN, um hier weiterzuspielen.", "ここで続けるにはプレイを押してください。",
                               "Toque em JOGAR para continuar aqui.", "Нажмите ИГРАТЬ, чтобы продолжить здесь."],
    "reconnect_title": ["No connection", "Pas de connexion", "Sin conexión", "Nessuna connessione", "Keine Verbindung",
                        "接続されていません", "Sem conexão", "Нет соединения"],
    "reconnect_message": ["Check your internet connection and try again.",
                          "Vérifiez votre connexion Internet et réessayez.",
                          "Comprueba tu conexión a internet e inténtalo de nuevo.",
                          "Controlla la connessione a Internet e riprova.",
                          "Prüfe deine Internetverbindung und versuche es erneut.",
                          "インターネット接続を確認して、もう一度お試しください。",
                          "Verifique sua conexão com a internet e tente novamente.",
                          "Проверьте подключение к интернету и повторите попытку."],
    "request_timeout_title": ["Server not answering", "Le serveur ne répond pas", "El servidor no responde",
                              "Il server non risponde", "Server antwortet nicht", "サーバーが応答しません",
                              "O servidor não responde", "Сервер не отвечает"],
    "request_timeout_message": ["The game server did not answer in time.",
                                "Le serveur de jeu n'a pas répondu à temps.",
                                "El servidor del juego no respondió a tiempo.",
                                "Il server di gioco non ha risposto in tempo.",
                                "Der Spielserver hat nicht rechtzeitig geantwortet.",
                                "ゲームサーバーが時間内に応答しませんでした。",
                                "O servidor do jogo não respondeu a tempo.",
                                "Игровой сервер не ответил вовремя."],
    "reconnect_button": ["RECONNECT", "RECONNECTER", "RECONECTAR", "RICONNETTI", "VERBINDEN", "再接続", "RECONECTAR",
                         "ПОДКЛЮЧИТЬ"],
    # The boot's message boxes and screens, drawn into their art.
    "message": ["Message", "Message", "Mensaje", "Messaggio", "Nachricht", "メッセージ", "Mensagem", "Сообщение"],
    "oops": ["Oops!", "Oups !", "¡Vaya!", "Ops!", "Hoppla!", "おっと！", "Ops!", "Упс!"],
    "update_n_go": ["Update and go!", "Mettez à jour !", "¡Actualiza y juega!", "Aggiorna e gioca!",
                    "Aktualisieren und los!", "アップデートしよう！", "Atualize e jogue!", "Обновитесь!"],
    "exit": ["Exit", "Quitter", "Salir", "Esci", "Beenden", "終了", "Sair", "Выход"],
    "need_update": ["A new version of the game is ready.", "Une nouvelle version du jeu est prête.",
                    "Hay una nueva versión del juego.", "È pronta una nuova versione del gioco.",
                    "Eine neue Version des Spiels ist da.", "ゲームの新しいバージョンがあります。",
                    "Uma nova versão do jogo está pronta.", "Доступна новая версия игры."],
    "menu_faild_connect_msg": ["The server cannot be reached. Check your connection.",
                               "Le serveur est injoignable. Vérifiez votre connexion.",
                               "No se puede acceder al servidor. Revisa tu conexión.",
                               "Il server non è raggiungibile. Controlla la connessione.",
                               "Der Server ist nicht erreichbar. Prüfe deine Verbindung.",
                               "サーバーに接続できません。接続を確認してください。",
                               "O servidor não responde. Verifique sua conexão.",
                               "Сервер недоступен. Проверьте соединение."],
    "cannot_connect_to_facebook": ["Could not log in with Facebook.", "Connexion à Facebook impossible.",
                                   "No se pudo iniciar sesión con Facebook.", "Accesso a Facebook non riuscito.",
                                   "Anmeldung mit Facebook fehlgeschlagen.", "Facebookにログインできませんでした。",
                                   "Não foi possível entrar com o Facebook.", "Не удалось войти через Facebook."],
    "are_you_sure": ["Are you sure?", "Êtes-vous sûr ?", "¿Estás seguro?", "Sei sicuro?", "Bist du sicher?",
                     "よろしいですか？", "Tem certeza?", "Вы уверены?"],
    "update_now": ["UPDATE NOW", "METTRE À JOUR", "ACTUALIZAR", "AGGIORNA", "AKTUALISIEREN", "今すぐ更新",
                   "ATUALIZAR", "ОБНОВИТЬ"],
    "continue": ["CONTINUE", "CONTINUER", "CONTINUAR", "CONTINUA", "WEITER", "続ける", "CONTINUAR", "ПРОДОЛЖИТЬ"],
    "login_with_facebook": ["LOG IN WITH FACEBOOK", "SE CONNECTER AVEC FACEBOOK", "ENTRAR CON FACEBOOK",
                            "ACCEDI CON FACEBOOK", "MIT FACEBOOK ANMELDEN", "FACEBOOKでログイン",
                            "ENTRAR COM FACEBOOK", "ВОЙТИ ЧЕРЕЗ FACEBOOK"],
    "play_as_guest": ["PLAY AS GUEST", "JOUER EN INVITÉ", "JUGAR COMO INVITADO", "GIOCA COME OSPITE",
                      "ALS GAST SPIELEN", "ゲストでプレイ", "JOGAR COMO CONVIDADO", "ИГРАТЬ КАК ГОСТЬ"],
    "preconnect_welcome": ["Welcome to the casino!", "Bienvenue au casino !", "¡Bienvenido al casino!",
                           "Benvenuto al casinò!", "Willkommen im Casino!", "カジノへようこそ！",
                           "Bem-vindo ao cassino!", "Добро пожаловать в казино!"],
    "preconnect_friends": ["Play with your friends and keep your progress on every device.",
                           "Jouez avec vos amis et gardez votre progression sur tous vos appareils.",
                           "Juega con tus amigos y conserva tu progreso en todos tus dispositivos.",
                           "Gioca con i tuoi amici e conserva i progressi su ogni dispositivo.",
                           "Spiele mit Freunden und behalte deinen Fortschritt auf jedem Gerät.",
                           "友達と遊んで、どの端末でも進行状況を引き継ごう。",
                           "Jogue com seus amigos e mantenha seu progresso em todos os aparelhos.",
                           "Играйте с друзьями и сохраняйте прогресс на любом устройстве."],
    "choose_balance_title": ["Which progress do you keep?", "Quelle progression garder ?", "¿Qué progreso conservas?",
                             "Quali progressi vuoi tenere?", "Welchen Fortschritt behältst du?",
                             "どの進行状況を残しますか？", "Qual progresso você mantém?", "Какой прогресс сохранить?"],
    "choose_balance_guest": ["GUEST", "INVITÉ", "INVITADO", "OSPITE", "GAST", "ゲスト", "CONVIDADO", "ГОСТЬ"],
    "choose_balance_social": ["FACEBOOK", "FACEBOOK", "FACEBOOK", "FACEBOOK", "FACEBOOK", "FACEBOOK", "FACEBOOK",
                              "FACEBOOK"],
    # The names of the code table's items (TOKEN_ITEMS).
    "slot_name_101": ["Fruit Parade", "Parade des fruits", "Desfile de frutas", "Parata di frutta", "Früchteparade",
                      "フルーツパレード", "Desfile de frutas", "Фруктовый парад"],
    "slot_name_102": ["Lucky Sevens", "Sept chanceux", "Sietes de la suerte", "Sette fortunati", "Glückssiebener",
                      "ラッキーセブン", "Setes da sorte", "Счастливые семёрки"],
    "slot_name_104": ["Golden Reels", "Rouleaux d'or", "Rodillos dorados", "Rulli d'oro", "Goldene Walzen",
                      "ゴールデンリール", "Rolos dourados", "Золотые барабаны"],
    "slot_name_105": ["Wheel of Gems", "Roue des gemmes", "Rueda de gemas", "Ruota delle gemme", "Edelsteinrad",
                      "ジェムホイール", "Roda de gemas", "Колесо самоцветов"],
    "slot_name_106": ["Rewind Riches", "Richesses en retour", "Riquezas de vuelta", "Ricchezze al contrario",
                      "Rückspul-Reichtum", "リワインド・リッチ", "Riquezas de volta", "Богатство назад"],
    "credits_1_title": ["10000 credits", "10000 crédits", "10000 créditos", "10000 crediti", "10000 Credits",
                        "10000クレジット", "10000 créditos", "10000 кредитов"],
    "fruits_cherry_title": ["Cherry", "Cerise", "Cereza", "Ciliegia", "Kirsche", "さくらんぼ", "Cereja", "Вишня"],
    "fruits_lemon_title": ["Lemon", "Citron", "Limón", "Limone", "Zitrone", "レモン", "Limão", "Лимон"],
    "fruits_orange_title": ["Orange", "Orange", "Naranja", "Arancia", "Orange", "オレンジ", "Laranja", "Апельсин"],
    # The lobby's status bar and buttons panel.
    "BUY": ["BUY", "ACHETER", "COMPRAR", "COMPRA", "KAUFEN", "購入", "COMPRAR", "КУПИТЬ"],
    "BUY_CREDITS": ["BUY CREDITS", "ACHETER DES CRÉDITS", "COMPRAR CRÉDITOS", "COMPRA CREDITI", "CREDITS KAUFEN",
                    "クレジット購入", "COMPRAR CRÉDITOS", "КУПИТЬ КРЕДИТЫ"],
    "bestDeal": ["Best deal", "Meilleure offre", "Mejor oferta", "Offerta migliore", "Bestes Angebot", "お得なセット",
                 "Melhor oferta", "Лучшее предложение"],
    "current_level": ["Level {0}", "Niveau {0}", "Nivel {0}", "Livello {0}", "Level {0}", "レベル {0}", "Nível {0}",
                      "Уровень {0}"],
    "QUESTS": ["QUESTS", "QUÊTES", "MISIONES", "MISSIONI", "QUESTS", "クエスト", "MISSÕES", "ЗАДАНИЯ"],
    "GIFT": ["GIFTS", "CADEAUX", "REGALOS", "REGALI", "GESCHENKE", "ギフト", "PRESENTES", "ПОДАРКИ"],
    "COLLECTIONS": ["COLLECTIONS", "COLLECTIONS", "COLECCIONES", "COLLEZIONI", "SAMMLUNGEN", "コレクション", "COLEÇÕES",
                    "КОЛЛЕКЦИИ"],
    "BREAK": ["BREAK", "CASSER", "ROMPER", "ROMPI", "KNACKEN", "割る", "QUEBRAR", "РАЗБИТЬ"],
    "VIP": ["VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP", "VIP"],
    "TOURNEY": ["TOURNEY", "TOURNOI", "TORNEO", "TORNEO", "TURNIER", "トーナメント", "TORNEIO", "ТУРНИР"],
    "hourlyDesc": ["Hourly bonus in", "Bonus horaire dans", "Bono por hora en", "Bonus orario tra", "Stundenbonus in",
                   "1時間ボーナスまで", "Bônus por hora em", "Бонус через"],
    "COLLECT_BONUS": ["COLLECT", "RÉCUPÉRER", "RECOGER", "RISCUOTI", "EINSAMMELN", "受け取る", "COLETAR", "ЗАБРАТЬ"],
    "come_back_and_receive": ["Come back in {0} seconds to receive your bonus!",
                              "Revenez dans {0} secondes pour recevoir votre bonus !",
                              "¡Vuelve en {0} segundos para recibir tu bono!",
                              "Torna tra {0} secondi per ricevere il tuo bonus!",
                              "Komm in {0} Sekunden wieder, um deinen Bonus zu erhalten!",
                              "{0}秒後に戻ってボーナスを受け取ってください！",
                              "Volte em {0} segundos para receber seu bônus!",
                              "Возвращайтесь через {0} сек., чтобы получить бонус!"],
    "checkBySoon": ["Check back soon", "Revenez bientôt", "Vuelve pronto", "Torna presto", "Bis bald",
                    "また来てね", "Volte logo", "Загляните позже"],
    "bonusAlreadyCollected": ["This bonus has already been collected.", "Ce bonus a déjà été récupéré.",
                              "Este bono ya se ha recogido.", "Questo bonus è già stato riscosso.",
                              "Dieser Bonus wurde bereits eingesammelt.", "このボーナスは受け取り済みです。",
                              "Este bônus já foi coletado.", "Этот бонус уже получен."],
    "messageGift_credits": ["{0}, a friend sent you credits!", "{0}, un ami vous a envoyé des crédits !",
                            "¡{0}, un amigo te ha enviado créditos!", "{0}, un amico ti ha inviato dei crediti!",
                            "{0}, ein Freund hat dir Credits geschickt!", "{0}さん、友達からクレジットが届きました！",
                            "{0}, um amigo enviou créditos para você!", "{0}, друг прислал вам кредиты!"],
    "messageHelpRequest_credits": ["{0}, a friend asks you for help!", "{0}, un ami vous demande de l'aide !",
                                   "¡{0}, un amigo te pide ayuda!", "{0}, un amico ti chiede aiuto!",
                                   "{0}, ein Freund bittet dich um Hilfe!", "{0}さん、友達が助けを求めています！",
                                   "{0}, um amigo pede sua ajuda!", "{0}, друг просит о помощи!"],
    "messageHelpResponse_credits": ["{0}, a friend helped you!", "{0}, un ami vous a aidé !",
                                    "¡{0}, un amigo te ha ayudado!", "{0}, un amico ti ha aiutato!",
                                    "{0}, ein Freund hat dir geholfen!", "{0}さん、友達が助けてくれました！",
                                    "{0}, um amigo ajudou você!", "{0}, друг помог вам!"],
    # The slot screen's status bar and tournament panel.
    "TOURNAMENT": ["TOURNAMENT", "TOURNOI", "TORNEO", "TORNEO", "TURNIER", "トーナメント", "TORNEIO", "ТУРНИР"],
    "tournamentDesc": ["Top bet {0}", "Mise max. {0}", "Apuesta máx. {0}", "Puntata max {0}", "Höchsteinsatz {0}",
                       "最大ベット {0}", "Aposta máx. {0}", "Макс. ставка {0}"],
    "tournamentDesc2": ["Tournament over", "Tournoi terminé", "Torneo terminado", "Torneo finito", "Turnier vorbei",
                        "トーナメント終了", "Torneio encerrado", "Турнир окончен"],
    "tournamentDesc3": ["Your place", "Votre place", "Tu puesto", "Il tuo posto", "Dein Platz", "あなたの順位",
                        "Sua posição", "Ваше место"],
    "tournamentDesc4": ["Next one starts in", "Le prochain commence dans", "El próximo empieza en",
                        "Il prossimo inizia tra", "Das nächste beginnt in", "次の開始まで", "O próximo começa em",
                        "Следующий через"],
    "tournamentDesc5": ["Connecting...", "Connexion...", "Conectando...", "Connessione...", "Verbinde...", "接続中...",
                        "Conectando...", "Подключение..."],
    "tournamentPoints": ["Points", "Points", "Puntos", "Punti", "Punkte", "ポイント", "Pontos", "Очки"],
    "winToRank": ["Win to get a place!", "Gagnez pour être classé !", "¡Gana para clasificarte!",
                  "Vinci per entrare in classifica!", "Gewinne für einen Platz!", "勝って順位に入ろう！",
                  "Ganhe para se classificar!", "Выиграйте, чтобы попасть в рейтинг!"],
    "systemdialog_game_updating_title": ["Game update", "Mise à jour du jeu", "Actualización del juego",
                                         "Aggiornamento del gioco", "Spiel-Update", "ゲームの更新",
                                         "Atualização do jogo", "Обновление игры"],
    "systemdialog_game_updating_description": [
        "The game is being updated. It will be back in a moment.",
        "Le jeu est en cours de mise à jour. Il revient dans un instant.",
        "El juego se está actualizando. Volverá en un momento.",
        "Il gioco è in aggiornamento. Tornerà tra un momento.",
        "Das Spiel wird aktualisiert. Es ist gleich wieder da.",
        "ゲームを更新しています。まもなく再開します。",
        "O jogo está sendo atualizado. Ele volta em um instante.",
        "Игра обновляется. Она скоро вернётся."],
    "systemdialog_game_updated_title": ["Game updated", "Jeu mis à jour", "Juego actualizado", "Gioco aggiornato",
                                        "Spiel aktualisiert", "ゲームが更新されました", "Jogo atualizado",
                                        "Игра обновлена"],
    "systemdialog_game_updated_description": [
        "The game has been updated. Reload the page to play on.",
        "Le jeu a été mis à jour. Rechargez la page pour continuer.",
        "El juego se ha actualizado. Recarga la página para seguir jugando.",
        "Il gioco è stato aggiornato. Ricarica la pagina per continuare.",
        "Das Spiel wurde aktualisiert. Lade die Seite neu, um weiterzuspielen.",
        "ゲームが更新されました。ページを再読み込みして続けてください。",
        "O jogo foi atualizado. Recarregue a página para continuar.",
        "Игра обновлена. Перезагрузите страницу, чтобы продолжить."],
    "systemdialog_game_updated_description_mobile": [
        "The game has been updated. Press CONTINUE to play on.",
        "Le jeu a été mis à jour. Appuyez sur CONTINUER pour continuer.",
        "El juego se ha actualizado. Pulsa CONTINUAR para seguir jugando.",
        "Il gioco è stato aggiornato. Premi CONTINUA per continuare.",
        "Das Spiel wurde aktualisiert. Drücke WEITER, um weiterzuspielen.",
        "ゲームが更新されました。「続ける」を押して続けてください。",
        "O jogo foi atualizado. Toque em CONTINUAR para continuar.",
        "Игра обновлена. Нажмите ПРОДОЛЖИТЬ, чтобы продолжить."],
    "CONTINUE": ["CONTINUE", "CONTINUER", "CONTINUAR", "CONTINUA", "WEITER", "続ける", "CONTINUAR", "ПРОДОЛЖИТЬ"],
    "permissions_friends_title": ["Play with friends", "Jouez avec vos amis", "Juega con amigos",
                                  "Gioca con gli amici", "Spiel mit Freunden", "友達と遊ぼう", "Jogue com amigos",
                                  "Играйте с друзьями"],
    "permissions_friends_message": [
        "Allow the game to see your friends who play, to send and receive gifts.",
        "Autorisez le jeu à voir vos amis qui jouent, pour envoyer et recevoir des cadeaux.",
        "Permite que el juego vea a tus amigos que juegan para enviar y recibir regalos.",
        "Consenti al gioco di vedere gli amici che giocano, per inviare e ricevere regali.",
        "Erlaube dem Spiel, deine spielenden Freunde zu sehen, um Geschenke zu senden und zu erhalten.",
        "プレイ中の友達を表示して、ギフトを送受信できるようにしてください。",
        "Permita que o jogo veja seus amigos que jogam, para enviar e receber presentes.",
        "Разрешите игре видеть играющих друзей, чтобы дарить и получать подарки."],
    "permissions_share_title": ["Share your wins", "Partagez vos gains", "Comparte tus premios",
                                "Condividi le vincite", "Teile deine Gewinne", "勝利をシェア",
                                "Compartilhe seus ganhos", "Делитесь выигрышами"],
    "permissions_share_message": [
        "Allow the game to post your big wins for your friends to see.",
        "Autorisez le jeu à publier vos gros gains pour vos amis.",
        "Permite que el juego publique tus grandes premios para tus amigos.",
        "Consenti al gioco di pubblicare le tue grandi vincite per i tuoi amici.",
        "Erlaube dem Spiel, deine großen Gewinne für deine Freunde zu posten.",
        "大勝利を友達に見せるための投稿を許可してください。",
        "Permita que o jogo publique seus grandes ganhos para seus amigos.",
        "Разрешите игре публиковать ваши крупные выигрыши для друзей."],
    "be_social_title": ["Be social", "Soyez sociable", "Sé social", "Sii social", "Sei sozial", "つながろう",
                        "Seja social", "Будьте на связи"],
    "be_social_message": [
        "Log in with Facebook to play with your friends and keep your progress on every device.",
        "Connectez-vous avec Facebook pour jouer avec vos amis et garder votre progression partout.",
        "Inicia sesión con Facebook para jugar con tus amigos y conservar tu progreso en todos tus dispositivos.",
        "Accedi con Facebook per giocare con gli amici e tenere i progressi su ogni dispositivo.",
        "Melde dich mit Facebook an, um mit Freunden zu spielen und deinen Fortschritt überall zu behalten.",
        "Facebookでログインして友達と遊び、どの端末でも進行状況を保ちましょう。",
        "Entre com o Facebook para jogar com seus amigos e manter seu progresso em todos os aparelhos.",
        "Войдите через Facebook, чтобы играть с друзьями и сохранять прогресс на всех устройствах."],
    "relogin_title": ["Log in again", "Reconnectez-vous", "Vuelve a iniciar sesión", "Accedi di nuovo",
                      "Erneut anmelden", "再ログイン", "Entre novamente", "Войдите снова"],
    "relogin_message1": ["Facebook asks you to log in once more.", "Facebook vous demande de vous reconnecter.",
                         "Facebook te pide que vuelvas a iniciar sesión.", "Facebook ti chiede di accedere di nuovo.",
                         "Facebook bittet dich, dich erneut anzumelden.", "Facebookが再ログインを求めています。",
                         "O Facebook pede que você entre novamente.", "Facebook просит войти ещё раз."],
    "relogin_message2": ["Your game and your balance are kept.", "Votre jeu et votre solde sont conservés.",
                         "Tu juego y tu saldo se conservan.", "Il gioco e il saldo vengono conservati.",
                         "Dein Spiel und dein Guthaben bleiben erhalten.", "ゲームと残高はそのまま保持されます。",
                         "Seu jogo e seu saldo são mantidos.", "Ваша игра и баланс сохранятся."],
    "relogin_support": ["SUPPORT", "ASSISTANCE", "SOPORTE", "ASSISTENZA", "SUPPORT", "サポート", "SUPORTE",
                        "ПОДДЕРЖКА"],
    "update_prompt_title": ["Time for an update", "C'est l'heure de la mise à jour", "Hora de actualizar",
                            "È ora di aggiornare", "Zeit für ein Update", "アップデートの時間です",
                            "Hora de atualizar", "Пора обновиться"],
    "update_prompt_message": [
        "A new version of the game is ready, with new machines and fixes.",
        "Une nouvelle version du jeu est prête, avec de nouvelles machines et des corrections.",
        "Hay una nueva versión del juego con nuevas máquinas y correcciones.",
        "È pronta una nuova versione del gioco, con nuove slot e correzioni.",
        "Eine neue Version des Spiels ist bereit, mit neuen Automaten und Korrekturen.",
        "新しいマシンと修正を含むゲームの新バージョンができました。",
        "Uma nova versão do jogo está pronta, com novas máquinas e correções.",
        "Готова новая версия игры с новыми автоматами и исправлениями."],
}
# The artwork texts localized when their dialog is built: symbol -> child -> token.
DESCRIBES = {
    "Popup_dialog_ReconnectDialog": {"txtTitle": "reconnect_title", "txtBasic": "reconnect_message", "btnTf": "try_again"},
    "Messages_dialog_GameRequestTimeoutDialog": {"txtTitle": "request_timeout_title",
                                                 "txtBasic": "request_timeout_message", "txtConnect": "reconnect_button"},
    "Popup_dialog_TournamentWinDialog": {"txtTitle": "tournament_win_title", "txtPlace": "tournament_win_place",
                                         "txtPrize": "tournament_win_prize", "btnTf": "COLLECT_BONUS"},
    "Popup_dialog_PermissionsTimeForUpdateDialog": {"title": "update_prompt_title",
                                                    "txtUpdatePrompt": "update_prompt_message",
                                                    "txtUpdateNow": "update_now"},
    "Popup_dialog_PermissionsJoinFriendsDialog": {"txtTitle": "permissions_friends_title",
                                                  "txtBasic": "permissions_friends_message", "txtOk": "ok"},
    "Popup_dialog_PermissionsShareFriendsDialog": {"txtTitle": "permissions_share_title",
                                                   "txtBasic": "permissions_share_message", "txtOk": "ok"},
    "Popup_dialog_BeSocial": {"txtTitle": "be_social_title", "txtBasic": "be_social_message",
                              "logInWithFacebook": "login_with_facebook"},
    "Messages_dialog_FacebookReloginDialog": {"txtTitle": "relogin_title", "txtBasic1": "relogin_message1",
                                              "txtBasic2": "relogin_message2", "txtContinue": "continue",
                                              "txtSupport": "relogin_support"},
    "Kassa_dialog_Kassa": {"homePage.btnCredits.localeTxtCredits": "CREDITS",
                           "homePage.btnCoins.localeTxtCoins": "COINS",
                           "homePage.btnBoosters.localeTxtBoosters": "BOOSTERS",
                           "homePage.btnFreeCredits.localeTxtFreeCredits": "FREE_CREDITS",
                           "homePage.btnCredits.saleTape.txt": "SALE", "homePage.btnBoosters.saleTape.txt": "SALE",
                           "saleCorner.txt": "SALE", "userBoosters.txtBoostersJP": "YOUR_BOOSTERS"},
    "Kassa_dialog_KassaGift": {"SaleTapePage.txt": "SALE"},
    "Chat_cl_Chat": {"buttonSend.txtSend": "SEND"},
    # The status-bar menu's rows ("btnTxt" of the social and download rows comes from the menu).
    "Popup_menu_btnSupportMobile": {"txt": "menu_support", "btnTxt": "menu_open"},
    "Popup_menu_btnFunPageMobile": {"txt": "menu_fan_page", "btnTxt": "menu_visit"},
    "Popup_menu_btnLanguageMobile": {"txt": "menu_language", "btnTxt": "menu_choose"},
    "Popup_menu_btnFullscreenMobile": {"txt": "menu_full_screen", "btnTxt": "menu_switch"},
    "Popup_menu_btnRateUsMobile": {"txt": "menu_rate_us", "btnTxt": "menu_rate"},
    "Popup_menu_btnGameCenterMobile": {"txt": "menu_leaderboards", "btnTxt": "menu_open"},
    "Popup_menu_btnCrossMenuVelmaranMobile": {"txt": "menu_more_games", "btnTxt": "menu_play"},
    "Popup_menu_btnFacebookMobile": {"txt": "menu_facebook"},
    "Popup_menu_btnFacebookConnectMobile": {"txt": "menu_facebook"},
    "Popup_menu_btnMobileMobile": {"txt": "menu_mobile"},
    "Popup_menu_btnVoiceMobile": {"txt": "voice"},
    "Popup_menu_btnMusicMobile": {"txt": "music"},
    "Popup_menu_btnSoundMobile": {"txt": "soundFX"},
}
LANGUAGES = ["en", "fr", "es", "it", "de", "jp", "pt", "ru"]

# The start's messages, the welcome dialog and the retention reminders.
APP_START_TOKENS = {
    "failedToLoadData": ["Some game data did not load.", "Certaines données du jeu n'ont pas été chargées.",
                         "Algunos datos del juego no se cargaron.", "Alcuni dati del gioco non sono stati caricati.",
                         "Einige Spieldaten wurden nicht geladen.", "ゲームデータの一部を読み込めませんでした。",
                         "Alguns dados do jogo não foram carregados.", "Часть данных игры не загрузилась."],
    "error": ["Error", "Erreur", "Error", "Errore", "Fehler", "エラー", "Erro", "Ошибка"],
    "not_enough_free_space": ["The device storage is full. Free some space, then try again.",
                              "Le stockage de l'appareil est plein. Libérez de l'espace, puis réessayez.",
                              "El almacenamiento del dispositivo está lleno. Libera espacio e inténtalo de nuevo.",
                              "La memoria del dispositivo è piena. Libera spazio, poi riprova.",
                              "Der Gerätespeicher ist voll. Gib Speicherplatz frei und versuche es dann erneut.",
                              "端末のストレージがいっぱいです。空き容量を作ってから、もう一度お試しください。",
                              "O armazenamento do dispositivo está cheio. Libere espaço e tente novamente.",
                              "Память устройства заполнена. Освободите место и попробуйте снова."],
    "play_offline": ["PLAY OFFLINE", "JOUER HORS LIGNE", "JUGAR SIN CONEXIÓN", "GIOCA OFFLINE", "OFFLINE SPIELEN",
                     "オフラインで遊ぶ", "JOGAR OFFLINE", "ИГРАТЬ ОФЛАЙН"],
    "server_error_default": ["The server did not answer. Please try again later.",
                             "Le serveur n'a pas répondu. Réessayez plus tard.",
                             "El servidor no respondió. Inténtalo más tarde.",
                             "Il server non ha risposto. Riprova più tardi.",
                             "Der Server hat nicht geantwortet. Versuche es später noch einmal.",
                             "サーバーが応答しませんでした。後でもう一度お試しください。",
                             "O servidor não respondeu. Tente novamente mais tarde.",
                             "Сервер не ответил. Попробуйте позже."],
}
# Reminder titles by family and three bodies shared by the families; "{0}" is the player's first name.
_REMINDER_TITLES = {
    "hour": ["Your reels are ready!", "Vos rouleaux sont prêts !", "¡Tus rodillos están listos!",
             "I tuoi rulli sono pronti!", "Deine Walzen sind bereit!", "リールの準備ができました！",
             "Seus rolos estão prontos!", "Барабаны готовы!"],
    "day1": ["Your daily bonus is waiting", "Votre bonus du jour vous attend", "Tu bono diario te espera",
             "Il tuo bonus giornaliero ti aspetta", "Dein Tagesbonus wartet", "デイリーボーナスが待っています",
             "Seu bônus diário está esperando", "Ежедневный бонус ждёт"],
    "day3": ["We miss you!", "Vous nous manquez !", "¡Te echamos de menos!", "Ci manchi!", "Wir vermissen dich!",
             "お待ちしています！", "Sentimos sua falta!", "Мы скучаем!"],
    "day7": ["Come back and spin!", "Revenez faire tourner !", "¡Vuelve a girar!", "Torna a girare!",
             "Komm zurück und dreh!", "戻ってスピンしよう！", "Volte e gire!", "Возвращайтесь и крутите!"],
}
_REMINDER_BODIES = [
    ["{0}, free credits are waiting for you. Spin now!", "{0}, des crédits gratuits vous attendent. Jouez !",
     "{0}, te esperan créditos gratis. ¡Gira ya!", "{0}, ti aspettano crediti gratis. Gira ora!",
     "{0}, Gratis-Credits warten auf dich. Dreh jetzt!", "{0}さん、無料クレジットが待っています。今すぐスピン！",
     "{0}, créditos grátis esperam por você. Gire agora!", "{0}, вас ждут бесплатные кредиты. Крутите!"],
    ["{0}, the machines are warmed up. Come back and play!", "{0}, les machines sont chaudes. Revenez jouer !",
     "{0}, las máquinas están listas. ¡Vuelve a jugar!", "{0}, le slot sono pronte. Torna a giocare!",
     "{0}, die Automaten sind bereit. Komm zurück und spiel!", "{0}さん、マシンの準備は万端。また遊びに来てね！",
     "{0}, as máquinas estão prontas. Volte para jogar!", "{0}, автоматы готовы. Возвращайтесь играть!"],
    ["{0}, your next big win could be one spin away!", "{0}, votre prochain gros gain est peut-être à un tour !",
     "{0}, ¡tu próximo gran premio puede estar a un giro!", "{0}, la tua prossima grande vincita è a un giro!",
     "{0}, dein nächster großer Gewinn ist vielleicht nur einen Dreh entfernt!",
     "{0}さん、次の大当たりはあと1回のスピンかも！", "{0}, seu próximo grande prêmio pode estar a um giro!",
     "{0}, следующий крупный выигрыш может быть в одном вращении!"],
]
for _family, _title in _REMINDER_TITLES.items():
    for _n, _body in enumerate(_REMINDER_BODIES, start=1):
        _stem = f"push_mob_{_family}_{_n}_" if _family != "hour" else f"push_mob_hour_{_n}_"
        APP_START_TOKENS[_stem + "1"] = _title
        APP_START_TOKENS[_stem + "2"] = _body
TOKENS.update(APP_START_TOKENS)

# The names of the machines beyond the first five: proper names, the same in every language.
MORE_MACHINE_NAMES = {3: "Ice Diamonds", 7: "Fairy Cherry", 8: "Viking Raid", 9: "Desert Gold", 10: "Ten Times Pay",
                      11: "Wild Jungle", 12: "Ocean Pearls", 13: "Clover Respin", 14: "Treasure Wheel",
                      15: "Wild Fives", 17: "Space Voyage", 19: "Sweet Hearts", 25: "Dragon Fortune"}
for _m, _name in MORE_MACHINE_NAMES.items():
    TOKENS["slot_name_%d" % (100 + _m)] = [_name] * len(LANGUAGES)

# The tournament prize dialog (its button says "COLLECT_BONUS").
TOKENS.update({
    "tournament_win_title": ["TOURNAMENT WIN!", "TOURNOI GAGNÉ !", "¡TORNEO GANADO!", "TORNEO VINTO!",
                             "TURNIER GEWONNEN!", "トーナメント入賞！", "TORNEIO VENCIDO!", "ПОБЕДА В ТУРНИРЕ!"],
    "tournament_win_place": ["YOUR PLACE", "VOTRE PLACE", "TU PUESTO", "IL TUO POSTO", "DEIN PLATZ", "あなたの順位",
                             "SUA POSIÇÃO", "ВАШЕ МЕСТО"],
    "tournament_win_prize": ["YOUR PRIZE", "VOTRE PRIX", "TU PREMIO", "IL TUO PREMIO", "DEIN PREIS", "あなたの賞金",
                             "SEU PRÊMIO", "ВАШ ПРИЗ"],
})
# The status-bar menu, the status-bar hints and the pay-by-mobile offers.
TOKENS.update({
    "Profile": ["PROFILE", "PROFIL", "PERFIL", "PROFILO", "PROFIL", "プロフィール", "PERFIL", "ПРОФИЛЬ"],
    "profile": ["Profile", "Profil", "Perfil", "Profilo", "Profil", "プロフィール", "Perfil", "Профиль"],
    "options": ["Options", "Options", "Opciones", "Opzioni", "Optionen", "オプション", "Opções", "Настройки"],
    "lobby": ["LOBBY", "LOBBY", "VESTÍBULO", "LOBBY", "LOBBY", "ロビー", "SAGUÃO", "ЛОББИ"],
    "paytable": ["PAYTABLE", "GAINS", "PREMIOS", "VINCITE", "GEWINNE", "配当表", "PRÊMIOS", "ВЫПЛАТЫ"],
    "clickToReturn": ["Tap to return to your game", "Touchez pour revenir au jeu", "Toca para volver al juego",
                      "Tocca per tornare al gioco", "Tippen, um zum Spiel zurückzukehren", "タップしてゲームに戻る",
                      "Toque para voltar ao jogo", "Нажмите, чтобы вернуться в игру"],
    "music": ["MUSIC", "MUSIQUE", "MÚSICA", "MUSICA", "MUSIK", "音楽", "MÚSICA", "МУЗЫКА"],
    "soundFX": ["SOUND FX", "EFFETS", "EFECTOS", "EFFETTI", "EFFEKTE", "効果音", "EFEITOS", "ЗВУКИ"],
    "voice": ["VOICE", "VOIX", "VOZ", "VOCE", "STIMME", "ボイス", "VOZ", "ГОЛОС"],
    "connect": ["CONNECT", "CONNEXION", "CONECTAR", "CONNETTI", "VERBINDEN", "接続", "CONECTAR", "ВОЙТИ"],
    "disconnect": ["DISCONNECT", "DÉCONNEXION", "DESCONECTAR", "DISCONNETTI", "TRENNEN", "切断", "DESCONECTAR",
                   "ВЫЙТИ"],
    "DOWNLOAD": ["DOWNLOAD", "TÉLÉCHARGER", "DESCARGAR", "SCARICA", "LADEN", "ダウンロード", "BAIXAR", "СКАЧАТЬ"],
    # The menu's rows: the label, then the word on the row's button.
    "menu_support": ["SUPPORT", "ASSISTANCE", "SOPORTE", "ASSISTENZA", "SUPPORT", "サポート", "SUPORTE", "ПОДДЕРЖКА"],
    "menu_fan_page": ["FAN PAGE", "PAGE FANS", "PÁGINA FANS", "PAGINA FAN", "FANSEITE", "ファンページ", "PÁGINA FÃS",
                      "ФАН-СТРАНИЦА"],
    "menu_language": ["LANGUAGE", "LANGUE", "IDIOMA", "LINGUA", "SPRACHE", "言語", "IDIOMA", "ЯЗЫК"],
    "menu_full_screen": ["FULL SCREEN", "PLEIN ÉCRAN", "PANTALLA", "SCHERMO", "VOLLBILD", "全画面", "TELA CHEIA",
                         "ЭКРАН"],
    "menu_mobile": ["ON MOBILE", "SUR MOBILE", "EN MÓVIL", "SU MOBILE", "AM HANDY", "モバイル", "NO CELULAR",
                    "НА ТЕЛЕФОНЕ"],
    "menu_facebook": ["FACEBOOK", "FACEBOOK", "FACEBOOK", "FACEBOOK", "FACEBOOK", "FACEBOOK", "FACEBOOK", "FACEBOOK"],
    "menu_rate_us": ["RATE US", "NOTEZ-NOUS", "VALÓRANOS", "VALUTACI", "BEWERTEN", "評価する", "AVALIE", "ОЦЕНИТЕ"],
    "menu_leaderboards": ["RANKINGS", "CLASSEMENTS", "RANKINGS", "CLASSIFICHE", "RANGLISTEN", "ランキング", "RANKINGS",
                          "РЕЙТИНГИ"],
    "menu_more_games": ["MORE GAMES", "PLUS DE JEUX", "MÁS JUEGOS", "ALTRI GIOCHI", "MEHR SPIELE", "他のゲーム",
                        "MAIS JOGOS", "ЕЩЁ ИГРЫ"],
    "menu_open": ["OPEN", "OUVRIR", "ABRIR", "APRI", "ÖFFNEN", "開く", "ABRIR", "ОТКРЫТЬ"],
    "menu_visit": ["VISIT", "VISITER", "VISITAR", "VISITA", "BESUCHEN", "見る", "VISITAR", "ПЕРЕЙТИ"],
    "menu_choose": ["CHOOSE", "CHOISIR", "ELEGIR", "SCEGLI", "WÄHLEN", "選ぶ", "ESCOLHER", "ВЫБРАТЬ"],
    "menu_switch": ["SWITCH", "BASCULER", "CAMBIAR", "CAMBIA", "WECHSELN", "切替", "ALTERNAR", "СМЕНИТЬ"],
    "menu_rate": ["RATE", "NOTER", "VALORAR", "VOTA", "BEWERTEN", "評価", "AVALIAR", "ОЦЕНИТЬ"],
    "menu_play": ["PLAY", "JOUER", "JUGAR", "GIOCA", "SPIELEN", "プレイ", "JOGAR", "ИГРАТЬ"],
    "credits_hint": ["Buy credits", "Acheter des crédits", "Compra créditos", "Compra crediti", "Credits kaufen",
                     "クレジットを購入", "Compre créditos", "Купить кредиты"],
    "coins_hint": ["Buy coins", "Acheter des pièces", "Compra monedas", "Compra monete", "Münzen kaufen",
                   "コインを購入", "Compre moedas", "Купить монеты"],
    "booster_hint": ["Buy boosters", "Acheter des bonus", "Compra potenciadores", "Compra potenziamenti",
                     "Booster kaufen", "ブースターを購入", "Compre impulsos", "Купить бустеры"],
    "soundOff_hint": ["Sound off", "Son coupé", "Sonido apagado", "Audio spento", "Ton aus", "サウンドオフ",
                      "Som desligado", "Звук выключен"],
    "soundOn_hint": ["Sound on", "Son activé", "Sonido encendido", "Audio acceso", "Ton an", "サウンドオン",
                     "Som ligado", "Звук включён"],
    "fullscreen_hint": ["Full screen", "Plein écran", "Pantalla completa", "Schermo intero", "Vollbild",
                        "全画面", "Tela cheia", "Во весь экран"],
    "normalScreen_hint": ["Window", "Fenêtre", "Ventana", "Finestra", "Fenster", "ウィンドウ", "Janela", "В окне"],
    "settings_hint": ["Settings", "Réglages", "Ajustes", "Impostazioni", "Einstellungen", "設定", "Ajustes",
                      "Настройки"],
    "collection_hint": ["Collect the whole set", "Complétez la collection", "Completa la colección",
                        "Completa la collezione", "Sammle das ganze Set", "セットを集めよう", "Complete a coleção",
                        "Соберите всю коллекцию"],
    "COMING SOON": ["COMING SOON", "BIENTÔT", "MUY PRONTO", "IN ARRIVO", "DEMNÄCHST", "近日公開", "EM BREVE",
                    "СКОРО"],
    "Buy": ["Buy", "Acheter", "Comprar", "Compra", "Kaufen", "購入", "Comprar", "Купить"],
    "chooseYourCountry": ["Choose your country", "Choisissez votre pays", "Elige tu país", "Scegli il tuo paese",
                          "Wähle dein Land", "国を選んでください", "Escolha seu país", "Выберите страну"],
    "custom_deposit_title": ["{amount} {currency} for {price}", "{amount} {currency} pour {price}",
                             "{amount} {currency} por {price}", "{amount} {currency} per {price}",
                             "{amount} {currency} für {price}", "{amount} {currency}：{price}",
                             "{amount} {currency} por {price}", "{amount} {currency} за {price}"],
    "earn_complete": ["Your offer is complete: the credits are yours!", "Offre terminée : les crédits sont à vous !",
                      "¡Oferta completada: los créditos son tuyos!", "Offerta completata: i crediti sono tuoi!",
                      "Angebot erfüllt: die Credits gehören dir!", "オファー完了：クレジットを獲得しました！",
                      "Oferta concluída: os créditos são seus!", "Предложение выполнено: кредиты ваши!"],
})
# The server notifications' texts and the sendings' two toasts.
MAIL_TOKENS = {
    "credits": ["credit|credits|credits", "crédit|crédits|crédits", "crédito|créditos|créditos",
                "credito|crediti|crediti", "Credit|Credits|Credits", "クレジット|クレジット|クレジット",
                "crédito|créditos|créditos", "кредит|кредита|кредитов"],
    "notifications_linkBonus_visited": [
        "You already collected this bonus link on {0} and got {1}.",
        "Vous avez déjà utilisé ce lien bonus le {0} et reçu {1}.",
        "Ya usaste este enlace de bono el {0} y recibiste {1}.",
        "Hai già usato questo link bonus il {0} e ricevuto {1}.",
        "Du hast diesen Bonuslink bereits am {0} genutzt und {1} erhalten.",
        "このボーナスリンクは{0}に受け取り済みです（{1}）。",
        "Você já usou este link de bônus em {0} e recebeu {1}.",
        "Вы уже воспользовались этой бонусной ссылкой {0} и получили {1}."],
    "notifications_linkBonus_success": [
        "Your bonus link gave you {0}!", "Votre lien bonus vous a rapporté {0} !",
        "¡Tu enlace de bono te dio {0}!", "Il tuo link bonus ti ha dato {0}!",
        "Dein Bonuslink hat dir {0} gebracht!", "ボーナスリンクで{0}を獲得しました！",
        "Seu link de bônus rendeu {0}!", "Бонусная ссылка принесла вам {0}!"],
    "notifications_linkBonus_outdated": [
        "This bonus link has expired.", "Ce lien bonus a expiré.", "Este enlace de bono ha caducado.",
        "Questo link bonus è scaduto.", "Dieser Bonuslink ist abgelaufen.", "このボーナスリンクは期限切れです。",
        "Este link de bônus expirou.", "Срок действия бонусной ссылки истёк."],
    "gratz_wp_coupon_own": [
        "You cannot use your own coupon.", "Vous ne pouvez pas utiliser votre propre coupon.",
        "No puedes usar tu propio cupón.", "Non puoi usare il tuo coupon.",
        "Du kannst deinen eigenen Gutschein nicht einlösen.", "自分のクーポンは使えません。",
        "Você não pode usar seu próprio cupom.", "Нельзя использовать собственный купон."],
    "gratz_wp_coupon_win": [
        "Congratulations! Your coupon won {0} credits.", "Félicitations ! Votre coupon a gagné {0} crédits.",
        "¡Enhorabuena! Tu cupón ganó {0} créditos.", "Congratulazioni! Il tuo coupon ha vinto {0} crediti.",
        "Glückwunsch! Dein Gutschein hat {0} Credits gewonnen.", "おめでとう！クーポンで{0}クレジット獲得！",
        "Parabéns! Seu cupom ganhou {0} créditos.", "Поздравляем! Ваш купон выиграл {0} кредитов."],
    "gratz_wp_coupon_loose": [
        "No luck with this coupon this time.", "Pas de chance avec ce coupon cette fois.",
        "Esta vez no hubo suerte con el cupón.", "Niente fortuna con questo coupon stavolta.",
        "Diesmal kein Glück mit dem Gutschein.", "今回はクーポンははずれでした。",
        "Sem sorte com este cupom desta vez.", "В этот раз купону не повезло."],
    "getEmailOk": [
        "Your e-mail address is confirmed. Thank you!", "Votre adresse e-mail est confirmée. Merci !",
        "Tu correo está confirmado. ¡Gracias!", "Il tuo indirizzo e-mail è confermato. Grazie!",
        "Deine E-Mail-Adresse ist bestätigt. Danke!", "メールアドレスが確認されました。ありがとう！",
        "Seu e-mail foi confirmado. Obrigado!", "Ваш адрес e-mail подтверждён. Спасибо!"],
    "getEmailOkCredits": [
        "Your e-mail address is confirmed: {0} credits are yours!",
        "Votre adresse e-mail est confirmée : {0} crédits pour vous !",
        "Tu correo está confirmado: ¡{0} créditos para ti!",
        "Il tuo indirizzo e-mail è confermato: {0} crediti per te!",
        "Deine E-Mail-Adresse ist bestätigt: {0} Credits für dich!",
        "メールアドレスが確認されました：{0}クレジットをどうぞ！",
        "Seu e-mail foi confirmado: {0} créditos para você!",
        "Ваш адрес e-mail подтверждён: {0} кредитов ваши!"],
    "emailAlreadyVerified": [
        "This e-mail address was already confirmed.", "Cette adresse e-mail était déjà confirmée.",
        "Este correo ya estaba confirmado.", "Questo indirizzo e-mail era già confermato.",
        "Diese E-Mail-Adresse war bereits bestätigt.", "このメールアドレスは確認済みです。",
        "Este e-mail já estava confirmado.", "Этот адрес e-mail уже был подтверждён."],
    "notifications_friendsInviteBonus": [
        "{0} invited friends joined the game: you get {1}!",
        "{0} amis invités ont rejoint le jeu : vous recevez {1} !",
        "{0} amigos invitados se unieron al juego: ¡recibes {1}!",
        "{0} amici invitati sono entrati nel gioco: ricevi {1}!",
        "{0} eingeladene Freunde spielen mit: du bekommst {1}!",
        "招待した友達{0}人がゲームに参加：{1}を獲得！",
        "{0} amigos convidados entraram no jogo: você ganha {1}!",
        "{0} приглашённых друзей пришли в игру: вы получаете {1}!"],
    "requestSuccessfullySent": [
        "Your request was sent.", "Votre demande a été envoyée.", "Tu solicitud se ha enviado.",
        "La tua richiesta è stata inviata.", "Deine Anfrage wurde gesendet.", "リクエストを送信しました。",
        "Seu pedido foi enviado.", "Запрос отправлен."],
    "requestCancelled": [
        "Your request was not sent.", "Votre demande n'a pas été envoyée.", "Tu solicitud no se ha enviado.",
        "La tua richiesta non è stata inviata.", "Deine Anfrage wurde nicht gesendet.",
        "リクエストは送信されませんでした。", "Seu pedido não foi enviado.", "Запрос не отправлен."],
}
TOKENS.update(MAIL_TOKENS)
# The purchase controller's toasts and messages.
TOKENS.update({
    "coins": ["coin|coins|coins", "pièce|pièces|pièces", "moneda|monedas|monedas", "moneta|monete|monete",
              "Münze|Münzen|Münzen", "コイン|コイン|コイン", "moeda|moedas|moedas", "монета|монеты|монет"],
    "Boosters_successfully_refilled": ["Boosters refilled!", "Boosters rechargés !", "¡Potenciadores recargados!",
                                       "Booster ricaricati!", "Booster aufgefüllt!", "ブースターを補充しました！",
                                       "Boosters recarregados!", "Бустеры пополнены!"],
    "no_credits_for_coins": ["Not enough credits for these coins.", "Pas assez de crédits pour ces pièces.",
                             "No hay créditos suficientes para estas monedas.", "Crediti insufficienti per queste monete.",
                             "Nicht genug Credits für diese Münzen.", "このコインに必要なクレジットが足りません。",
                             "Créditos insuficientes para estas moedas.", "Недостаточно кредитов для этих монет."],
    "convert_success": ["You got {0} for {1}!", "Vous avez reçu {0} pour {1} !", "¡Recibiste {0} por {1}!",
                        "Hai ricevuto {0} per {1}!", "Du hast {0} für {1} erhalten!", "{1}で{0}を獲得しました！",
                        "Você recebeu {0} por {1}!", "Вы получили {0} за {1}!"],
    "no_offers": ["No offers right now.", "Aucune offre pour le moment.", "No hay ofertas ahora.",
                  "Nessuna offerta al momento.", "Gerade keine Angebote.", "現在オファーはありません。",
                  "Nenhuma oferta no momento.", "Сейчас нет предложений."],
    "messageAlertAdBlockFound": [
        "Please turn off your ad blocker to see the offers.", "Désactivez votre bloqueur de publicité pour voir les offres.",
        "Desactiva tu bloqueador de anuncios para ver las ofertas.", "Disattiva il blocco annunci per vedere le offerte.",
        "Schalte deinen Werbeblocker aus, um die Angebote zu sehen.", "オファーを見るには広告ブロックをオフにしてください。",
        "Desative o bloqueador de anúncios para ver as ofertas.", "Отключите блокировщик рекламы, чтобы увидеть предложения."],
})

# Texts of the settings panel, the language chooser and the profile.
SETTINGS_TOKENS = {
    "selectYourLanguage": ["Select your language", "Choisissez votre langue", "Elige tu idioma", "Scegli la tua lingua", "Wähle deine Sprache", "言語を選択", "Escolha seu idioma", "Выберите язык"],
    "DONE": ["DONE", "TERMINÉ", "LISTO", "FATTO", "FERTIG", "完了", "PRONTO", "ГОТОВО"],
    "Coming_Soon": ["Coming soon", "Bientôt", "Próximamente", "Prossimamente", "Demnächst", "近日公開", "Em breve", "Скоро"],
    "loginText": ["LOG IN", "CONNEXION", "INICIAR SESIÓN", "ACCEDI", "ANMELDEN", "ログイン", "ENTRAR", "ВОЙТИ"],
    "logoutText": ["LOG OUT", "DÉCONNEXION", "CERRAR SESIÓN", "ESCI", "ABMELDEN", "ログアウト", "SAIR", "ВЫЙТИ"],
    "fanPage": ["Fan page", "Page fan", "Página de fans", "Pagina fan", "Fanseite", "ファンページ", "Página de fãs", "Фан-страница"],
    "qualityHigh": ["High", "Haute", "Alta", "Alta", "Hoch", "高", "Alta", "Высокое"],
    "qualityMedium": ["Medium", "Moyenne", "Media", "Media", "Mittel", "中", "Média", "Среднее"],
    "qualityLow": ["Low", "Basse", "Baja", "Bassa", "Niedrig", "低", "Baixa", "Низкое"],
    "next_in": ["NEXT LEVEL IN ", "NIVEAU SUIVANT DANS ", "SIGUIENTE NIVEL EN ", "PROSSIMO LIVELLO TRA ", "NÄCHSTES LEVEL IN ", "次のレベルまで ", "PRÓXIMO NÍVEL EM ", "ДО УРОВНЯ "],
    "public": ["EVERYBODY", "TOUT LE MONDE", "TODOS", "TUTTI", "ALLE", "全員", "TODOS", "ВСЕ"],
    "friends": ["FRIENDS", "AMIS", "AMIGOS", "AMICI", "FREUNDE", "友達", "AMIGOS", "ДРУЗЬЯ"],
    "onlyMe": ["ONLY ME", "MOI SEUL", "SOLO YO", "SOLO IO", "NUR ICH", "自分のみ", "SÓ EU", "ТОЛЬКО Я"],
    "profileVisibilityPublic": ["Everybody can see your profile.", "Tout le monde peut voir votre profil.", "Todos pueden ver tu perfil.", "Tutti possono vedere il tuo profilo.", "Alle können dein Profil sehen.", "全員があなたのプロフィールを見られます。", "Todos podem ver seu perfil.", "Ваш профиль виден всем."],
    "profileVisibilityFriends": ["Only your friends can see your profile.", "Seuls vos amis peuvent voir votre profil.", "Solo tus amigos pueden ver tu perfil.", "Solo i tuoi amici possono vedere il tuo profilo.", "Nur deine Freunde können dein Profil sehen.", "友達だけがあなたのプロフィールを見られます。", "Só seus amigos podem ver seu perfil.", "Ваш профиль видят только друзья."],
    "profileVisibilityOnlyMe": ["Nobody else can see your profile.", "Personne d'autre ne peut voir votre profil.", "Nadie más puede ver tu perfil.", "Nessun altro può vedere il tuo profilo.", "Niemand sonst kann dein Profil sehen.", "他の人はあなたのプロフィールを見られません。", "Ninguém mais pode ver seu perfil.", "Ваш профиль не виден никому."],
    "typeHereToSearch": ["Type here to search", "Tapez ici pour chercher", "Escribe aquí para buscar", "Scrivi qui per cercare", "Hier tippen zum Suchen", "ここに入力して検索", "Digite aqui para buscar", "Введите для поиска"],
    "allFriends": ["ALL FRIENDS", "TOUS LES AMIS", "TODOS LOS AMIGOS", "TUTTI GLI AMICI", "ALLE FREUNDE", "すべての友達", "TODOS OS AMIGOS", "ВСЕ ДРУЗЬЯ"],
    "statusMesage": ["What's on your mind?", "À quoi pensez-vous ?", "¿Qué estás pensando?", "A cosa stai pensando?", "Was denkst du gerade?", "今どうしてる？", "No que você está pensando?", "О чём вы думаете?"],
    "current_location": ["Where are you?", "Où êtes-vous ?", "¿Dónde estás?", "Dove sei?", "Wo bist du?", "どこにいますか？", "Onde você está?", "Где вы?"],
    "age": ["Age", "Âge", "Edad", "Età", "Alter", "年齢", "Idade", "Возраст"],
    "gender": ["GENDER", "SEXE", "SEXO", "SESSO", "GESCHLECHT", "性別", "SEXO", "ПОЛ"],
    "female": ["FEMALE", "FEMME", "MUJER", "DONNA", "WEIBLICH", "女性", "FEMININO", "ЖЕНСКИЙ"],
    "male": ["MALE", "HOMME", "HOMBRE", "UOMO", "MÄNNLICH", "男性", "MASCULINO", "МУЖСКОЙ"],
    "GIVE_GIFTS": ["GIVE A GIFT", "OFFRIR UN CADEAU", "DAR UN REGALO", "FAI UN REGALO", "GESCHENK GEBEN", "ギフトを贈る", "DAR UM PRESENTE", "ПОДАРИТЬ"],
    "buy_gift": ["BUY A GIFT", "ACHETER UN CADEAU", "COMPRAR UN REGALO", "COMPRA UN REGALO", "GESCHENK KAUFEN", "ギフトを買う", "COMPRAR PRESENTE", "КУПИТЬ ПОДАРОК"],
    "daubSpotters": ["DAUB SPOTTERS", "MARQUEURS", "MARCADORES", "SEGNALINI", "MARKIERER", "デーブスポッター", "MARCADORES", "ОТМЕТЧИКИ"],
    "bingoSpotters": ["BINGO SPOTTERS", "DÉTECTEURS BINGO", "DETECTORES BINGO", "RILEVATORI BINGO", "BINGO-FINDER", "ビンゴスポッター", "DETECTORES BINGO", "БИНГО-ИСКАТЕЛИ"],
    "unlockFromLevel": ["Unlocks at level {0}", "Débloqué au niveau {0}", "Se desbloquea en el nivel {0}", "Si sblocca al livello {0}", "Ab Level {0}", "レベル{0}で解放", "Libera no nível {0}", "Откроется на уровне {0}"],
    "yourIdCopiedToClipboard": ["Your id is on the clipboard.", "Votre identifiant est copié.", "Tu id está copiado.", "Il tuo id è stato copiato.", "Deine ID ist kopiert.", "IDをコピーしました。", "Seu id foi copiado.", "Ваш id скопирован."],
}
TOKENS.update(SETTINGS_TOKENS)

# Texts of the pack offers' windows.
OFFER_TOKENS = {
    "LifeTimePromoVip1": ["+{0} VIP points", "+{0} points VIP", "+{0} puntos VIP", "+{0} punti VIP", "+{0} VIP-Punkte", "+{0} VIPポイント", "+{0} pontos VIP", "+{0} VIP-очков"],
    "vipBecome7": ["Only {0}", "Seulement {0}", "Solo {0}", "Solo {0}", "Nur {0}", "わずか {0}", "Apenas {0}", "Всего {0}"],
    "BUY_1": ["BUY FOR {0}", "ACHETER {0}", "COMPRAR POR {0}", "COMPRA A {0}", "KAUFEN FÜR {0}", "{0}で購入", "COMPRAR POR {0}", "КУПИТЬ ЗА {0}"],
    "free": ["FREE", "OFFERTS", "GRATIS", "GRATIS", "GRATIS", "無料", "GRÁTIS", "БЕСПЛАТНО"],
}
TOKENS.update(OFFER_TOKENS)
# Texts of the double-pack and booster offers.
SALE_OFFER_TOKENS = {
    "now_only": ["NOW ONLY", "MAINTENANT", "SOLO AHORA", "SOLO ORA", "NUR JETZT", "今だけ", "SÓ AGORA", "ТОЛЬКО СЕЙЧАС"],
    "helloUser": ["Hello, {0}!", "Bonjour, {0} !", "¡Hola, {0}!", "Ciao, {0}!", "Hallo, {0}!", "こんにちは、{0}！", "Olá, {0}!", "Привет, {0}!"],
    "txtBuyGet": ["Buy boosters, get twice as many!", "Achetez des bonus, recevez-en deux fois plus !", "¡Compra potenciadores y recibe el doble!", "Compra potenziamenti, ricevine il doppio!", "Kaufe Booster, erhalte doppelt so viele!", "ブースターを買うと2倍もらえる！", "Compre reforços e ganhe o dobro!", "Купи бустеры — получи вдвое больше!"],
    "txtAllPosition": ["On every pack in the shop", "Sur chaque pack de la boutique", "En cada paquete de la tienda", "Su ogni pacchetto del negozio", "Auf jedes Paket im Shop", "ショップの全パック対象", "Em todos os pacotes da loja", "На все наборы в магазине"],
}
TOKENS.update(SALE_OFFER_TOKENS)
# The purchase results, the credit shop, the out-of-credits offer, the money box and the VIP statuses.
SHOP_TOKENS = {
    "OK": ["OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK"],
    "ThankYouDialog_title": ["THANK YOU!", "MERCI !", "¡GRACIAS!", "GRAZIE!", "DANKE!", "ありがとう！", "OBRIGADO!",
                             "СПАСИБО!"],
    "creditsAdded": ["CREDITS ADDED:", "CRÉDITS AJOUTÉS :", "CRÉDITOS AÑADIDOS:", "CREDITI AGGIUNTI:",
                     "CREDITS ERHALTEN:", "追加クレジット：", "CRÉDITOS ADICIONADOS:", "ДОБАВЛЕНО КРЕДИТОВ:"],
    "txtFailed": ["The purchase did not go through.", "L'achat n'a pas abouti.", "La compra no se completó.",
                  "L'acquisto non è andato a buon fine.", "Der Kauf ist fehlgeschlagen.", "購入できませんでした。",
                  "A compra não foi concluída.", "Покупка не прошла."],
    "ABOVE_VALUES": ["All prices are in ", "Tous les prix sont en ", "Todos los precios en ", "Tutti i prezzi in ",
                     "Alle Preise in ", "価格の通貨：", "Todos os preços em ", "Все цены в "],
    "shop_vip_description": ["{0} VIP points to {1}", "{0} points VIP avant {1}", "{0} puntos VIP para {1}",
                             "{0} punti VIP per {1}", "{0} VIP-Punkte bis {1}", "{1}まであと{0} VIPポイント",
                             "{0} pontos VIP para {1}", "{0} VIP-очков до {1}"],
    "NotEnoughCreditsDialog_desc": ["Not enough credits for this bet!", "Pas assez de crédits pour cette mise !",
                                    "¡No hay créditos suficientes para esta apuesta!",
                                    "Crediti insufficienti per questa puntata!", "Nicht genug Credits für diesen Einsatz!",
                                    "このベットにはクレジットが足りません！",
                                    "Créditos insuficientes para esta aposta!", "Недостаточно кредитов для этой ставки!"],
    "SALE": ["SALE", "PROMO", "OFERTA", "SALDI", "SALE", "セール", "OFERTA", "СКИДКА"],
    "moneybox_btn": ["BREAK FOR {0}", "CASSER POUR {0}", "ROMPER POR {0}", "ROMPI PER {0}", "KNACKEN FÜR {0}",
                     "{0}で割る", "QUEBRAR POR {0}", "РАЗБИТЬ ЗА {0}"],
    "vip_status_1": ["BRONZE", "BRONZE", "BRONCE", "BRONZO", "BRONZE", "ブロンズ", "BRONZE", "БРОНЗА"],
    "vip_status_2": ["SILVER", "ARGENT", "PLATA", "ARGENTO", "SILBER", "シルバー", "PRATA", "СЕРЕБРО"],
    "vip_status_3": ["GOLD", "OR", "ORO", "ORO", "GOLD", "ゴールド", "OURO", "ЗОЛОТО"],
    "vip_status_4": ["PLATINUM", "PLATINE", "PLATINO", "PLATINO", "PLATIN", "プラチナ", "PLATINA", "ПЛАТИНА"],
    "vip_status_5": ["DIAMOND", "DIAMANT", "DIAMANTE", "DIAMANTE", "DIAMANT", "ダイヤモンド", "DIAMANTE", "БРИЛЛИАНТ"],
}
TOKENS.update({k: v for k, v in SHOP_TOKENS.items() if k not in TOKENS})
# The first-purchase rewards and the small purchase dialogs.
PURCHASE_DIALOG_TOKENS = {
    # The desktop store stand-in's confirmation and the desktop build's test payment.
    "store_confirm_title": ["Confirm your purchase", "Confirmez votre achat", "Confirma tu compra",
                            "Conferma l'acquisto", "Kauf bestätigen", "購入の確認", "Confirme sua compra",
                            "Подтвердите покупку"],
    "test_payment_title": ["Test payment", "Paiement test", "Pago de prueba", "Pagamento di prova", "Testzahlung",
                           "テスト決済", "Pagamento de teste", "Тестовый платёж"],
    "test_payment_question": ["Do you really want to make a test payment?",
                              "Voulez-vous vraiment effectuer un paiement test ?",
                              "¿Seguro que quieres hacer un pago de prueba?",
                              "Vuoi davvero effettuare un pagamento di prova?",
                              "Möchtest du wirklich eine Testzahlung ausführen?", "本当にテスト決済を行いますか？",
                              "Deseja mesmo fazer um pagamento de teste?",
                              "Вы действительно хотите совершить тестовый платёж?"],
    "SHOP": ["SHOP", "BOUTIQUE", "TIENDA", "NEGOZIO", "SHOP", "ショップ", "LOJA", "МАГАЗИН"],
    "afterFirstPurchase": ["Your first purchase unlocked a new room!", "Votre premier achat a débloqué une salle !",
                           "¡Tu primera compra desbloqueó una sala!", "Il tuo primo acquisto ha sbloccato una sala!",
                           "Dein erster Kauf hat einen Raum freigeschaltet!", "初めての購入で新しいルームが開きました！",
                           "Sua primeira compra desbloqueou uma sala!", "Первая покупка открыла новый зал!"],
    "spotters": ["spotter|spotters|spotters", "repère|repères|repères", "marcador|marcadores|marcadores",
                 "segnalino|segnalini|segnalini", "Marker|Marker|Marker", "スポッター|スポッター|スポッター",
                 "marcador|marcadores|marcadores", "наводчик|наводчика|наводчиков"],
    "daubSpottersTitle": ["DAUB SPOTTERS", "REPÈRES DE CASES", "MARCADORES DE CASILLA", "SEGNALINI DI CASELLA",
                          "FELD-MARKER", "マーク・スポッター", "MARCADORES DE CASA", "НАВОДЧИКИ КЛЕТОК"],
    "daubSpottersNotify": ["A spotter marks a number you missed.", "Un repère coche un numéro oublié.",
                           "Un marcador señala un número que se te pasó.", "Un segnalino segna un numero perso.",
                           "Ein Marker setzt eine verpasste Zahl.", "見逃した数字をスポッターがマークします。",
                           "Um marcador marca um número esquecido.", "Наводчик отметит пропущенное число."],
    "bingoSpottersTitle": ["BINGO SPOTTERS", "REPÈRES DE BINGO", "MARCADORES DE BINGO", "SEGNALINI BINGO",
                           "BINGO-MARKER", "ビンゴ・スポッター", "MARCADORES DE BINGO", "НАВОДЧИКИ БИНГО"],
    "bingoSpottersNotify": ["A spotter calls a bingo you missed.", "Un repère annonce un bingo oublié.",
                            "Un marcador canta un bingo que se te pasó.", "Un segnalino chiama un bingo perso.",
                            "Ein Marker ruft ein verpasstes Bingo.", "見逃したビンゴをスポッターが知らせます。",
                            "Um marcador canta um bingo esquecido.", "Наводчик объявит пропущенное бинго."],
}
TOKENS.update({k: v for k, v in PURCHASE_DIALOG_TOKENS.items() if k not in TOKENS})

# The cashier: page titles, the gift cashier's titles, the home page's buttons,
# the free page and each power-up's name and description.
KASSA_TOKENS = {
    "SHOP": ["SHOP", "BOUTIQUE", "TIENDA", "NEGOZIO", "SHOP", "ショップ", "LOJA", "МАГАЗИН"],
    "CREDITS": ["CREDITS", "CRÉDITS", "CRÉDITOS", "CREDITI", "CREDITS", "クレジット", "CRÉDITOS", "КРЕДИТЫ"],
    "COINS": ["COINS", "PIÈCES", "MONEDAS", "MONETE", "MÜNZEN", "コイン", "MOEDAS", "МОНЕТЫ"],
    "boosters1": ["Boosters", "Bonus", "Potenciadores", "Potenziamenti", "Booster", "ブースター", "Reforços",
                  "Бустеры"],
    "BUY_COINS_GIFT": ["GIVE COINS", "OFFRIR DES PIÈCES", "REGALAR MONEDAS", "REGALA MONETE", "MÜNZEN SCHENKEN",
                       "コインを贈る", "DAR MOEDAS", "ПОДАРИТЬ МОНЕТЫ"],
    "BUY_CREDITS_GIFT": ["GIVE CREDITS", "OFFRIR DES CRÉDITS", "REGALAR CRÉDITOS", "REGALA CREDITI",
                         "CREDITS SCHENKEN", "クレジットを贈る", "DAR CRÉDITOS", "ПОДАРИТЬ КРЕДИТЫ"],
    "BUY_BOOSTERS_GIFT": ["GIVE BOOSTERS", "OFFRIR DES BONUS", "REGALAR POTENCIADORES", "REGALA POTENZIAMENTI",
                          "BOOSTER SCHENKEN", "ブースターを贈る", "DAR REFORÇOS", "ПОДАРИТЬ БУСТЕРЫ"],
    "BOOSTERS": ["BOOSTERS", "BONUS", "POTENCIADORES", "POTENZIAMENTI", "BOOSTER", "ブースター", "REFORÇOS", "БУСТЕРЫ"],
    "YOUR_BOOSTERS": ["YOUR BOOSTERS", "VOS BONUS", "TUS POTENCIADORES", "I TUOI POTENZIAMENTI", "DEINE BOOSTER",
                      "あなたのブースター", "SEUS REFORÇOS", "ВАШИ БУСТЕРЫ"],
    "powerup_booster_x2_title": ["Double Win", "Gain double", "Premio doble", "Vincita doppia", "Doppelgewinn",
                                 "ダブル勝利", "Prêmio duplo", "Двойной выигрыш"],
    "powerup_booster_x2_description": ["Doubles the win of your next spin.", "Double le gain de votre prochain tour.",
                                       "Duplica el premio de tu próxima tirada.",
                                       "Raddoppia la vincita del prossimo giro.",
                                       "Verdoppelt den Gewinn deiner nächsten Drehung.",
                                       "次のスピンの勝利が2倍になります。", "Dobra o prêmio da próxima rodada.",
                                       "Удваивает выигрыш следующего вращения."],
    "powerup_instant_win_title": ["Instant Win", "Gain immédiat", "Premio al instante", "Vincita istantanea",
                                  "Sofortgewinn", "インスタント勝利", "Prêmio instantâneo", "Мгновенный выигрыш"],
    "powerup_instant_win_description": ["Pays a win at once, without a spin.", "Paie un gain tout de suite, sans tour.",
                                        "Paga un premio al momento, sin tirar.", "Paga subito una vincita, senza giro.",
                                        "Zahlt sofort einen Gewinn, ohne Drehung.", "スピンなしですぐに勝利を獲得。",
                                        "Paga um prêmio na hora, sem girar.", "Сразу приносит выигрыш без вращения."],
    "powerup_double_daub_title": ["Double Mark", "Double marque", "Marca doble", "Doppio segno", "Doppelmarke",
                                  "ダブルマーク", "Marca dupla", "Двойная метка"],
    "powerup_double_daub_description": ["Marks two symbols where one would land.",
                                        "Marque deux symboles au lieu d'un.", "Marca dos símbolos en lugar de uno.",
                                        "Segna due simboli invece di uno.", "Markiert zwei Symbole statt einem.",
                                        "1つの代わりに2つのシンボルをマーク。", "Marca dois símbolos em vez de um.",
                                        "Отмечает два символа вместо одного."],
}
TOKENS.update({k: v for k, v in KASSA_TOKENS.items() if k not in TOKENS})

# What joins the groups of three digits of an amount, per language (a no-break
# space where the language writes a space, so an amount never breaks a line).
# The best-deal button's caption, in capitals as the status bar writes it.
TOKENS["BEST_DEAL"] = [w.upper() for w in TOKENS["bestDeal"]]
# The machine's bet and win captions.
TOKENS["BET"] = ["BET", "MISE", "APUESTA", "PUNTATA", "EINSATZ", "ベット", "APOSTA", "СТАВКА"]
TOKENS["WIN"] = ["WIN", "GAIN", "PREMIO", "VINCITA", "GEWINN", "勝利", "GANHO", "ВЫИГРЫШ"]
TOKENS["thousandsSeparator"] = [".", "\u00a0", ".", ".", ".", ",", ".", "\u00a0"]

# Texts of the support dialog.
SUPPORT_TOKENS = {
    "messageSupportSendSuccessfull": ["Your message was sent. We will answer soon!", "Votre message a été envoyé. Nous répondrons bientôt !", "Tu mensaje se ha enviado. ¡Responderemos pronto!", "Il tuo messaggio è stato inviato. Risponderemo presto!", "Deine Nachricht wurde gesendet. Wir antworten bald!", "メッセージを送信しました。すぐにお返事します！", "Sua mensagem foi enviada. Responderemos em breve!", "Сообщение отправлено. Мы скоро ответим!"],
    "messageSupportSendError": ["Your message could not be sent. Please try again.", "Votre message n'a pas pu être envoyé. Réessayez.", "No se pudo enviar tu mensaje. Inténtalo de nuevo.", "Impossibile inviare il messaggio. Riprova.", "Deine Nachricht konnte nicht gesendet werden. Versuche es erneut.", "メッセージを送信できませんでした。もう一度お試しください。", "Não foi possível enviar sua mensagem. Tente novamente.", "Не удалось отправить сообщение. Попробуйте ещё раз."],
    "thankYou": ["Thank you!", "Merci !", "¡Gracias!", "Grazie!", "Danke!", "ありがとう！", "Obrigado!", "Спасибо!"],
    "txtUserID": ["Your id:", "Votre identifiant :", "Tu id:", "Il tuo id:", "Deine ID:", "あなたのID:", "Seu id:", "Ваш id:"],
    "didAttachMessage": ["Write your message first.", "Écrivez d'abord votre message.", "Escribe primero tu mensaje.", "Scrivi prima il tuo messaggio.", "Schreib zuerst deine Nachricht.", "先にメッセージを書いてください。", "Escreva sua mensagem primeiro.", "Сначала напишите сообщение."],
    "messageBtnTextRead": ["READ", "LIRE", "LEER", "LEGGI", "LESEN", "読む", "LER", "ЧИТАТЬ"],
    "message_support_answer": ["Support answered you: {answer}", "Le support vous a répondu : {answer}", "El soporte te respondió: {answer}", "Il supporto ti ha risposto: {answer}", "Der Support hat dir geantwortet: {answer}", "サポートからの返信：{answer}", "O suporte respondeu: {answer}", "Поддержка ответила: {answer}"],
}
TOKENS.update(SUPPORT_TOKENS)

# Texts of the friends popup, the invitations and the screenshot dialog.
FRIENDS_TOKENS = {
    "sendGift": ["SEND A GIFT", "ENVOYER UN CADEAU", "ENVIAR UN REGALO", "INVIA UN REGALO", "GESCHENK SENDEN", "ギフトを送る", "ENVIAR PRESENTE", "ОТПРАВИТЬ ПОДАРОК"],
    "askGiftFriends": ["ASK FRIENDS FOR HELP", "DEMANDER DE L'AIDE", "PEDIR AYUDA", "CHIEDI AIUTO", "FREUNDE UM HILFE BITTEN", "友達に助けを求める", "PEDIR AJUDA", "ПОПРОСИТЬ ДРУЗЕЙ"],
    "chooseCardsTooltips_send_gift_title": ["SEND GIFTS TO FRIENDS", "CADEAUX POUR VOS AMIS", "REGALOS PARA AMIGOS", "REGALI AGLI AMICI", "GESCHENKE FÜR FREUNDE", "友達にギフトを", "PRESENTES PARA AMIGOS", "ПОДАРКИ ДРУЗЬЯМ"],
    "giftCenterNoUsersToSendGift": ["Every friend in the game has had a gift from you today.", "Tous vos amis du jeu ont déjà reçu un cadeau aujourd'hui.", "Todos tus amigos del juego ya recibieron un regalo hoy.", "Tutti i tuoi amici nel gioco hanno già ricevuto un regalo oggi.", "Alle Freunde im Spiel haben heute schon ein Geschenk bekommen.", "ゲーム内の友達全員に今日はもうギフトを送りました。", "Todos os seus amigos no jogo já receberam um presente hoje.", "Все друзья в игре уже получили от вас подарок сегодня."],
    "giftCenterNoUsersToSendHelp": ["You have asked every friend in the game for help already.", "Vous avez déjà demandé de l'aide à tous vos amis du jeu.", "Ya pediste ayuda a todos tus amigos del juego.", "Hai già chiesto aiuto a tutti i tuoi amici nel gioco.", "Du hast schon alle Freunde im Spiel um Hilfe gebeten.", "ゲーム内の友達全員にもう助けを求めました。", "Você já pediu ajuda a todos os seus amigos no jogo.", "Вы уже попросили о помощи всех друзей в игре."],
    "online": ["online", "en ligne", "en línea", "online", "online", "オンライン", "online", "в сети"],
    "Card cost": ["Card cost", "Prix de la carte", "Precio del cartón", "Costo cartella", "Kartenpreis", "カード代", "Preço da cartela", "Цена карты"],
    "Need_Level": ["Level {0} needed", "Niveau {0} requis", "Nivel {0} necesario", "Serve il livello {0}", "Level {0} nötig", "レベル{0}が必要", "Nível {0} necessário", "Нужен уровень {0}"],
    "INVITE": ["INVITE", "INVITER", "INVITAR", "INVITA", "EINLADEN", "招待", "CONVIDAR", "ПРИГЛАСИТЬ"],
    "creditsAreAwarded": ["Credits for every friend who joins!", "Des crédits pour chaque ami qui vient jouer !", "¡Créditos por cada amigo que se una!", "Crediti per ogni amico che arriva!", "Credits für jeden Freund, der mitspielt!", "参加した友達ごとにクレジット！", "Créditos por cada amigo que entrar!", "Кредиты за каждого друга в игре!"],
    "selectAll": ["SELECT ALL", "TOUT CHOISIR", "ELEGIR TODOS", "SCEGLI TUTTI", "ALLE WÄHLEN", "すべて選択", "SELECIONAR TODOS", "ВЫБРАТЬ ВСЕХ"],
    "wouldYouLikeCreditsForFreind": ["Would you like credits? Invite your friends to play with you.", "Envie de crédits ? Invitez vos amis à jouer avec vous.", "¿Quieres créditos? Invita a tus amigos a jugar contigo.", "Vuoi crediti? Invita i tuoi amici a giocare con te.", "Lust auf Credits? Lade deine Freunde zum Mitspielen ein.", "クレジットが欲しい？友達を招待して一緒に遊ぼう。", "Quer créditos? Convide seus amigos para jogar com você.", "Хотите кредитов? Пригласите друзей играть вместе."],
    "selectedLimitFriendsFacebook": ["You cannot pick more friends at once.", "Vous ne pouvez pas choisir plus d'amis à la fois.", "No puedes elegir más amigos a la vez.", "Non puoi scegliere altri amici insieme.", "Du kannst nicht mehr Freunde auf einmal wählen.", "これ以上友達を一度に選べません。", "Você não pode escolher mais amigos de uma vez.", "Нельзя выбрать больше друзей за раз."],
    "publishScreenshot": ["SHARE THIS MOMENT", "PARTAGEZ CE MOMENT", "COMPARTE ESTE MOMENTO", "CONDIVIDI QUESTO MOMENTO", "TEILE DIESEN MOMENT", "この瞬間をシェア", "COMPARTILHE ESTE MOMENTO", "ПОДЕЛИТЕСЬ МОМЕНТОМ"],
    "publish": ["PUBLISH", "PUBLIER", "PUBLICAR", "PUBBLICA", "VERÖFFENTLICHEN", "投稿", "PUBLICAR", "ОПУБЛИКОВАТЬ"],
    "publishScreenshotDescription": ["Look at my game in Velmaran!", "Regardez ma partie sur Velmaran !", "¡Mira mi partida en Velmaran!", "Guarda la mia partita su Velmaran!", "Schau dir mein Spiel in Velmaran an!", "Velmaranでの私のゲームを見て！", "Veja meu jogo no Velmaran!", "Посмотрите на мою игру в Velmaran!"],
}
TOKENS.update(FRIENDS_TOKENS)
# The rating and bonus-link prompts.
PROMPT_TOKENS = {
    "SlotFunPromo_btn": ["GET {0}", "OBTENIR {0}", "OBTENER {0}", "OTTIENI {0}", "{0} HOLEN", "{0}を獲得", "GANHAR {0}", "ПОЛУЧИТЬ {0}"],
    "alreadyHaveBonus": ["You have already received this bonus.", "Vous avez déjà reçu ce bonus.", "Ya recibiste este bono.", "Hai già ricevuto questo bonus.", "Du hast diesen Bonus bereits erhalten.", "このボーナスはすでに受け取っています。", "Você já recebeu este bônus.", "Вы уже получили этот бонус."],
    "sorry": ["Sorry", "Désolé", "Lo sentimos", "Spiacenti", "Entschuldigung", "申し訳ありません", "Desculpe", "Извините"],
}
TOKENS.update(PROMPT_TOKENS)
# The connect reward's window and its award; "credits" (three forms) stands among the mail's tokens.
SOCIAL_PROMO_TOKENS = {
    "boosters": ["booster|boosters|boosters", "booster|boosters|boosters", "potenciador|potenciadores|potenciadores",
                 "potenziamento|potenziamenti|potenziamenti", "Booster|Booster|Booster", "ブースター|ブースター|ブースター",
                 "reforço|reforços|reforços", "бустер|бустера|бустеров"],
    "loginFacebookAndGet": ["LOG IN WITH FACEBOOK AND GET", "CONNECTEZ-VOUS À FACEBOOK ET RECEVEZ",
                            "CONÉCTATE CON FACEBOOK Y RECIBE", "ACCEDI CON FACEBOOK E RICEVI",
                            "MIT FACEBOOK ANMELDEN UND ERHALTEN", "FACEBOOKでログインして獲得",
                            "ENTRE COM O FACEBOOK E GANHE", "ВОЙДИТЕ ЧЕРЕЗ FACEBOOK И ПОЛУЧИТЕ"],
    "awardedCreditBooster": ["You have been awarded {0} credits and {1} boosters!",
                             "Vous avez reçu {0} crédits et {1} boosters !",
                             "¡Recibiste {0} créditos y {1} potenciadores!",
                             "Hai ricevuto {0} crediti e {1} potenziamenti!",
                             "Du hast {0} Credits und {1} Booster erhalten!",
                             "{0}クレジットと{1}ブースターを獲得しました！",
                             "Você ganhou {0} créditos e {1} reforços!",
                             "Вы получили {0} кредитов и {1} бустеров!"],
}
TOKENS.update({k: v for k, v in SOCIAL_PROMO_TOKENS.items() if k not in TOKENS})

# Texts of the notices: the album episode notice and the e-mail prompt.
NOTICE_TOKENS = {
    "episodeIsUnlocked": ["{0}: episode {1} is open!", "{0} : l'épisode {1} est ouvert !", "{0}: ¡el episodio {1} está abierto!", "{0}: l'episodio {1} è aperto!", "{0}: Episode {1} ist offen!", "{0}：エピソード{1}が開きました！", "{0}: o episódio {1} está aberto!", "{0}: эпизод {1} открыт!"],
    "titleGetEmail": ["GET {0} CREDITS FOR YOUR E-MAIL", "{0} CRÉDITS POUR VOTRE E-MAIL", "{0} CRÉDITOS POR TU CORREO", "{0} CREDITI PER LA TUA E-MAIL", "{0} CREDITS FÜR DEINE E-MAIL", "メール登録で{0}クレジット", "{0} CRÉDITOS PELO SEU E-MAIL", "{0} КРЕДИТОВ ЗА ВАШ E-MAIL"],
    "contentGetEmail": ["Tell us your e-mail address and be the first to hear of bonuses and new slots.", "Donnez-nous votre adresse e-mail et soyez le premier informé des bonus et des nouvelles machines.", "Danos tu correo y entérate antes que nadie de bonos y tragaperras nuevas.", "Dacci il tuo indirizzo e-mail e scopri per primo bonus e nuove slot.", "Gib uns deine E-Mail-Adresse und erfahre als Erster von Boni und neuen Slots.", "メールアドレスを登録して、ボーナスや新しいスロットの情報をいち早く受け取ろう。", "Informe seu e-mail e saiba antes de todos sobre bônus e novos caça-níqueis.", "Укажите свой e-mail и первыми узнавайте о бонусах и новых слотах."],
    "enterEmail": ["Your e-mail address", "Votre adresse e-mail", "Tu correo electrónico", "Il tuo indirizzo e-mail", "Deine E-Mail-Adresse", "メールアドレス", "Seu endereço de e-mail", "Ваш адрес e-mail"],
    "content2GetEmail": ["We will send you a link to confirm it.", "Nous vous enverrons un lien pour la confirmer.", "Te enviaremos un enlace para confirmarlo.", "Ti invieremo un link per confermarlo.", "Wir schicken dir einen Link zur Bestätigung.", "確認用のリンクをお送りします。", "Enviaremos um link para confirmá-lo.", "Мы пришлём ссылку для подтверждения."],
    "emailInvalid": ["Please enter a valid e-mail address.", "Veuillez saisir une adresse e-mail valide.", "Introduce un correo electrónico válido.", "Inserisci un indirizzo e-mail valido.", "Bitte gib eine gültige E-Mail-Adresse ein.", "有効なメールアドレスを入力してください。", "Digite um endereço de e-mail válido.", "Введите правильный адрес e-mail."],
    "emailSendFailed": ["Your address could not be sent. Please try again later.", "Votre adresse n'a pas pu être envoyée. Réessayez plus tard.", "No se pudo enviar tu dirección. Inténtalo más tarde.", "Non è stato possibile inviare il tuo indirizzo. Riprova più tardi.", "Deine Adresse konnte nicht gesendet werden. Bitte versuch es später noch einmal.", "アドレスを送信できませんでした。後でもう一度お試しください。", "Não foi possível enviar seu endereço. Tente mais tarde.", "Не удалось отправить адрес. Попробуйте позже."],
}
TOKENS.update(NOTICE_TOKENS)

# Texts of the friends picker of the ask-for promotions.
ASK_FOR_TOKENS = {
    "SEND": ["SEND", "ENVOYER", "ENVIAR", "INVIA", "SENDEN", "送る", "ENVIAR", "ОТПРАВИТЬ"],
    "allFriends": ["ALL FRIENDS", "TOUS LES AMIS", "TODOS LOS AMIGOS", "TUTTI GLI AMICI", "ALLE FREUNDE", "すべての友達", "TODOS OS AMIGOS", "ВСЕ ДРУЗЬЯ"],
    "friendsInGame": ["IN THE GAME", "DANS LE JEU", "EN EL JUEGO", "NEL GIOCO", "IM SPIEL", "ゲーム内", "NO JOGO", "В ИГРЕ"],
    "txtAskForCredits": ["ASK YOUR FRIENDS FOR HELP", "DEMANDEZ DE L'AIDE À VOS AMIS", "PIDE AYUDA A TUS AMIGOS", "CHIEDI AIUTO AI TUOI AMICI", "BITTE DEINE FREUNDE UM HILFE", "友達に助けを求めよう", "PEÇA AJUDA AOS SEUS AMIGOS", "ПОПРОСИТЕ ДРУЗЕЙ О ПОМОЩИ"],
    "txtAskForBoosters": ["ASK YOUR FRIENDS FOR BOOSTERS", "DEMANDEZ DES BOOSTERS À VOS AMIS", "PIDE POTENCIADORES A TUS AMIGOS", "CHIEDI BOOSTER AI TUOI AMICI", "BITTE DEINE FREUNDE UM BOOSTER", "友達にブースターを頼もう", "PEÇA BOOSTERS AOS SEUS AMIGOS", "ПОПРОСИТЕ У ДРУЗЕЙ БУСТЕРЫ"],
}
TOKENS.update(ASK_FOR_TOKENS)
ALBUM_TOKENS = {
    "episode": ["Episode {0}", "Épisode {0}", "Episodio {0}", "Episodio {0}", "Episode {0}", "エピソード{0}", "Episódio {0}", "Эпизод {0}"],
    "UNLOCK_FROM": ["Opens at level {0}", "S'ouvre au niveau {0}", "Se abre en el nivel {0}", "Si apre al livello {0}", "Öffnet ab Level {0}", "レベル{0}で開放", "Abre no nível {0}", "Откроется на уровне {0}"],
    "completeEpisodeToUnlock": ["Complete episode {0} first", "Terminez d'abord l'épisode {0}", "Completa antes el episodio {0}", "Completa prima l'episodio {0}", "Schließe zuerst Episode {0} ab", "先にエピソード{0}を完成させよう", "Complete antes o episódio {0}", "Сначала соберите эпизод {0}"],
    "OverallCollectedStickers": ["Stickers collected: {0}", "Autocollants réunis : {0}", "Cromos reunidos: {0}", "Figurine raccolte: {0}", "Gesammelte Sticker: {0}", "集めたステッカー: {0}", "Figurinhas reunidas: {0}", "Собрано наклеек: {0}"],
    "exchangeCollectionSuccessText": ["Your album earned you {0}!", "Votre album vous rapporte {0} !", "¡Tu álbum te dio {0}!", "Il tuo album ti ha fruttato {0}!", "Dein Album bringt dir {0}!", "アルバムで{0}を獲得！", "Seu álbum rendeu {0}!", "Ваш альбом принёс {0}!"],
    "dailyBonusText": ["to your daily bonus", "à votre bonus du jour", "a tu bono diario", "al tuo bonus giornaliero", "zu deinem Tagesbonus", "デイリーボーナスに", "ao seu bônus diário", "к ежедневному бонусу"],
    "hall_rio": ["RIO", "RIO", "RÍO", "RIO", "RIO", "リオ", "RIO", "РИО"],
}
TOKENS.update(ALBUM_TOKENS)

# Texts of the bingo room's popups: the new hall's welcome, the share box and
# the ways to win of the patterns popup.
ROOM_POPUP_TOKENS = {
    "roomName": ["Welcome to {0}!", "Bienvenue à {0} !", "¡Bienvenido a {0}!", "Benvenuto a {0}!", "Willkommen in {0}!", "{0}へようこそ！", "Bem-vindo a {0}!", "Добро пожаловать в {0}!"],
    "shareText": ["Tell my friends", "Prévenir mes amis", "Avisar a mis amigos", "Dillo agli amici", "Freunden erzählen", "友達に知らせる", "Contar aos amigos", "Рассказать друзьям"],
    "waysToWin": ["{0} ways to win!", "{0} façons de gagner !", "¡{0} formas de ganar!", "{0} modi per vincere!", "{0} Gewinnwege!", "勝ち方は{0}通り！", "{0} formas de ganhar!", "{0} способов выиграть!"],
    "valentinePatternsTxt1": ["{0} points for a heart", "{0} points pour un cœur", "{0} puntos por un corazón", "{0} punti per un cuore", "{0} Punkte für ein Herz", "ハートで{0}ポイント", "{0} pontos por um coração", "{0} очков за сердце"],
    "valentinePatternsTxt2": ["{0} points for two hearts", "{0} points pour deux cœurs", "{0} puntos por dos corazones", "{0} punti per due cuori", "{0} Punkte für zwei Herzen", "ハート2つで{0}ポイント", "{0} pontos por dois corações", "{0} очков за два сердца"],
    "valentinePatternsTxt3": ["{0} points for the full card", "{0} points pour la carte pleine", "{0} puntos por el cartón lleno", "{0} punti per la cartella piena", "{0} Punkte für die volle Karte", "全部で{0}ポイント", "{0} pontos pela cartela cheia", "{0} очков за всю карточку"],
}
TOKENS.update({k: v for k, v in ROOM_POPUP_TOKENS.items() if k not in TOKENS})

# The chat's notice of a blocked player: the player's name, then the block time.
CHAT_RENDERER_TOKENS = {
    "chatMessageBlockUser": ["{0} is blocked for {1}", "{0} est bloqué pour {1}", "{0} está bloqueado durante {1}", "{0} è bloccato per {1}", "{0} ist gesperrt für {1}", "{0}は{1}ブロックされました", "{0} está bloqueado por {1}", "{0} заблокирован на {1}"],
}
TOKENS.update({k: v for k, v in CHAT_RENDERER_TOKENS.items() if k not in TOKENS})

# Texts of the bingo room's rewards popup: its album panel, the found sticker
# and the achievements scene.
REWARDS_TOKENS = {
    "collect_stickers!": ["COLLECT STICKERS!", "COLLECTIONNEZ LES AUTOCOLLANTS !", "¡COLECCIONA CROMOS!", "COLLEZIONA FIGURINE!", "STICKER SAMMELN!", "ステッカーを集めよう！", "COLECIONE FIGURINHAS!", "СОБИРАЙТЕ НАКЛЕЙКИ!"],
    "to_get": ["Get", "Gagnez", "Gana", "Ottieni", "Hol dir", "獲得", "Ganhe", "Получите"],
    "episodeCompleted": ["EPISODE COMPLETED!", "ÉPISODE TERMINÉ !", "¡EPISODIO COMPLETADO!", "EPISODIO COMPLETATO!", "EPISODE GESCHAFFT!", "エピソード完成！", "EPISÓDIO CONCLUÍDO!", "ЭПИЗОД СОБРАН!"],
    "found!": ["found!", "trouvé !", "¡encontrado!", "trovato!", "gefunden!", "発見！", "encontrado!", "найдена!"],
    "bingo_bronze": ["Bingo bronze", "Bingo bronze", "Bingo de bronce", "Bingo di bronzo", "Bingo-Bronze", "ビンゴ・ブロンズ", "Bingo bronze", "Бронзовое бинго"],
    "bingo_bronze_description": ["Win {0} bingos", "Gagnez {0} bingos", "Gana {0} bingos", "Vinci {0} bingo", "Gewinne {0} Bingos", "ビンゴを{0}回達成", "Ganhe {0} bingos", "Выиграйте {0} бинго"],
    "YouHaveComplete": ["You have completed", "Vous avez réussi", "Has completado", "Hai completato", "Geschafft", "達成しました", "Você completou", "Вы выполнили"],
}
TOKENS.update({k: v for k, v in REWARDS_TOKENS.items() if k not in TOKENS})


# Texts of the leaderboards and the congratulation dialog.
LEADERBOARD_TOKENS = {
    "leaderboard": ["LEADERBOARD", "CLASSEMENT", "CLASIFICACIÓN", "CLASSIFICA", "BESTENLISTE", "ランキング", "CLASSIFICAÇÃO", "РЕЙТИНГ"],
    "winnings": ["WINNINGS", "GAINS", "GANANCIAS", "VINCITE", "GEWINNE", "獲得額", "GANHOS", "ВЫИГРЫШИ"],
    "nations": ["NATIONS", "NATIONS", "NACIONES", "NAZIONI", "NATIONEN", "国別", "NAÇÕES", "СТРАНЫ"],
    "bingos": [" BINGOS", " BINGOS", " BINGOS", " BINGO", " BINGOS", " ビンゴ", " BINGOS", " БИНГО"],
    "top": ["TOP", "TOP", "TOP", "TOP", "TOP", "トップ", "TOP", "ТОП"],
    "yourFlag": ["YOUR FLAG", "VOTRE DRAPEAU", "TU BANDERA", "LA TUA BANDIERA", "DEINE FLAGGE", "あなたの国旗", "SUA BANDEIRA", "ВАШ ФЛАГ"],
    "confirmYourFlag": ["Is this your country? Your wins count for it on the nations board.", "Est-ce bien votre pays ? Vos gains comptent pour lui au classement des nations.", "¿Es este tu país? Tus ganancias cuentan para él en la clasificación de naciones.", "È il tuo paese? Le tue vincite contano per lui nella classifica delle nazioni.", "Ist das dein Land? Deine Gewinne zählen in der Nationenwertung für es.", "これはあなたの国ですか？獲得額は国別ランキングに加算されます。", "Este é o seu país? Seus ganhos contam para ele na classificação das nações.", "Это ваша страна? Ваши выигрыши идут в её зачёт в рейтинге стран."],
    "changeFlag": ["CHANGE FLAG", "CHANGER DE DRAPEAU", "CAMBIAR BANDERA", "CAMBIA BANDIERA", "FLAGGE ÄNDERN", "国旗を変更", "MUDAR BANDEIRA", "СМЕНИТЬ ФЛАГ"],
    "level": ["Level", "Niveau", "Nivel", "Livello", "Level", "レベル", "Nível", "Уровень"],
    "prize": ["Prize", "Prix", "Premio", "Premio", "Preis", "賞品", "Prêmio", "Приз"],
    "topBingos": ["TOP BINGOS", "TOP BINGOS", "TOP BINGOS", "TOP BINGO", "TOP BINGOS", "ビンゴランキング", "TOP BINGOS", "ТОП БИНГО"],
    "topWinnings": ["TOP WINNINGS", "TOP GAINS", "TOP GANANCIAS", "TOP VINCITE", "TOP GEWINNE", "獲得額ランキング", "TOP GANHOS", "ТОП ВЫИГРЫШЕЙ"],
    "topNations": ["TOP NATIONS", "TOP NATIONS", "TOP NACIONES", "TOP NAZIONI", "TOP NATIONEN", "国別ランキング", "TOP NAÇÕES", "ТОП СТРАН"],
    "myLeague": ["MY LEAGUE", "MA LIGUE", "MI LIGA", "LA MIA LEGA", "MEINE LIGA", "マイリーグ", "MINHA LIGA", "МОЯ ЛИГА"],
    "country": ["COUNTRY", "PAYS", "PAÍS", "PAESE", "LAND", "国", "PAÍS", "СТРАНА"],
    "world": ["WORLD", "MONDE", "MUNDO", "MONDO", "WELT", "世界", "MUNDO", "МИР"],
    "days": ["days", "jours", "días", "giorni", "Tage", "日", "dias", "дн."],
    "hours": ["hours", "heures", "horas", "ore", "Std.", "時間", "horas", "ч."],
    "minutes": ["minutes", "minutes", "minutos", "minuti", "Min.", "分", "minutos", "мин."],
    "endsIn": ["Ends in", "Se termine dans", "Termina en", "Termina tra", "Endet in", "終了まで", "Termina em", "До конца"],
    "yesterday": ["Yesterday", "Hier", "Ayer", "Ieri", "Gestern", "昨日", "Ontem", "Вчера"],
    "pastWeek": ["Past week", "Semaine passée", "Semana pasada", "Settimana scorsa", "Letzte Woche", "先週", "Semana passada", "Прошлая неделя"],
    "overall": ["Hall of fame", "Panthéon", "Salón de la fama", "Albo d'oro", "Ruhmeshalle", "殿堂", "Hall da fama", "Зал славы"],
    "topPlayersIn": ["Top players", "Meilleurs joueurs", "Mejores jugadores", "Migliori giocatori", "Beste Spieler", "トッププレイヤー", "Melhores jogadores", "Лучшие игроки"],
    "Unranked": ["Unranked", "Non classé", "Sin clasificar", "Non classificato", "Ohne Rang", "ランク外", "Sem classificação", "Без места"],
    "places": ["1st|2nd|3rd|4th|5th|6th|7th|8th|9th|10th", "1re|2e|3e|4e|5e|6e|7e|8e|9e|10e", "1.º|2.º|3.º|4.º|5.º|6.º|7.º|8.º|9.º|10.º", "1°|2°|3°|4°|5°|6°|7°|8°|9°|10°", "1.|2.|3.|4.|5.|6.|7.|8.|9.|10.", "1位|2位|3位|4位|5位|6位|7位|8位|9位|10位", "1º|2º|3º|4º|5º|6º|7º|8º|9º|10º", "1-е|2-е|3-е|4-е|5-е|6-е|7-е|8-е|9-е|10-е"],
    "tookPlace": ["You took {0} place", "Vous prenez la {0} place", "Conseguiste el {0} puesto", "Hai conquistato il {0} posto", "Du hast Platz {0} erreicht", "{0}を獲得しました", "Você ficou em {0} lugar", "Вы заняли {0} место"],
    "tookPlaceCountry": ["Your country took {0} place!", "Votre pays prend la {0} place !", "¡Tu país consiguió el {0} puesto!", "Il tuo paese ha conquistato il {0} posto!", "Dein Land hat Platz {0} erreicht!", "あなたの国が{0}を獲得！", "Seu país ficou em {0} lugar!", "Ваша страна заняла {0} место!"],
    "inmyLeague": ["in your league", "dans votre ligue", "en tu liga", "nella tua lega", "in deiner Liga", "リーグで", "na sua liga", "в вашей лиге"],
    "infriends": ["among your friends", "parmi vos amis", "entre tus amigos", "tra i tuoi amici", "unter deinen Freunden", "友達の中で", "entre seus amigos", "среди друзей"],
    "incountry": ["in your country", "dans votre pays", "en tu país", "nel tuo paese", "in deinem Land", "国内で", "no seu país", "в вашей стране"],
    "inworld": ["in the world", "dans le monde", "en el mundo", "nel mondo", "weltweit", "世界で", "no mundo", "в мире"],
    "at_today": ["today", "aujourd'hui", "hoy", "oggi", "heute", "今日", "hoje", "сегодня"],
    "at_yesterday": ["yesterday", "hier", "ayer", "ieri", "gestern", "昨日", "ontem", "вчера"],
    "at_currentweek": ["this week", "cette semaine", "esta semana", "questa settimana", "diese Woche", "今週", "esta semana", "на этой неделе"],
    "at_previousweek": ["last week", "la semaine passée", "la semana pasada", "la settimana scorsa", "letzte Woche", "先週", "semana passada", "на прошлой неделе"],
    "at_overall": ["of all time", "de tous les temps", "de todos los tiempos", "di sempre", "aller Zeiten", "歴代", "de todos os tempos", "за всё время"],
    "score": [" CREDITS", " CRÉDITS", " CRÉDITOS", " CREDITI", " CREDITS", " クレジット", " CRÉDITOS", " КРЕДИТОВ"],
    "userMoveUp": ["You moved up in ", "Vous progressez dans ", "Subiste en ", "Sei salito in ", "Du bist aufgestiegen in ", "ランクアップ：", "Você subiu em ", "Вы поднялись в "],
    "countyMoveUp": ["Your country moved up!", "Votre pays progresse !", "¡Tu país subió!", "Il tuo paese è salito!", "Dein Land ist aufgestiegen!", "あなたの国がランクアップ！", "Seu país subiu!", "Ваша страна поднялась!"],
    "youBeat": ["You beat ", "Vous avez battu ", "Has superado a ", "Hai battuto ", "Du hast geschlagen: ", "勝った相手：", "Você venceu ", "Вы обошли "],
    "shareText": ["Share with friends", "Partager avec mes amis", "Compartir con amigos", "Condividi con gli amici", "Mit Freunden teilen", "友達とシェア", "Compartilhar com amigos", "Поделиться с друзьями"],
}
TOKENS.update(LEADERBOARD_TOKENS)
# Texts of the bingo room's panels: the bingos left, the players' and
# winners' titles and the captions of a new winner.
ROOM_PANEL_TOKENS = {
    "bingosLeft": ["Bingos left: {0}", "Bingos restants : {0}", "Bingos restantes: {0}", "Bingo rimasti: {0}", "Bingos übrig: {0}", "残りビンゴ：{0}", "Bingos restantes: {0}", "Осталось бинго: {0}"],
    "players": ["Players", "Joueurs", "Jugadores", "Giocatori", "Spieler", "プレイヤー", "Jogadores", "Игроки"],
    "winners": ["Winners", "Gagnants", "Ganadores", "Vincitori", "Gewinner", "勝者", "Vencedores", "Победители"],
    "winner1": ["1st place!", "1re place !", "¡1.er puesto!", "1° posto!", "1. Platz!", "1位！", "1º lugar!", "1-е место!"],
    "winner2": ["2nd place!", "2e place !", "¡2.º puesto!", "2° posto!", "2. Platz!", "2位！", "2º lugar!", "2-е место!"],
    "winner3": ["3rd place!", "3e place !", "¡3.er puesto!", "3° posto!", "3. Platz!", "3位！", "3º lugar!", "3-е место!"],
    "bingo": ["BINGO!", "BINGO !", "¡BINGO!", "BINGO!", "BINGO!", "ビンゴ！", "BINGO!", "БИНГО!"],
}
TOKENS.update({k: v for k, v in ROOM_PANEL_TOKENS.items() if k not in TOKENS})

# Texts of the gift center: its rows, buttons and the word for friend in its
# three plural forms (one, few, many) for the several-messages rows.
GIFT_CENTER_TOKENS = {
    "friend": ["friend|friends|friends", "ami|amis|amis", "amigo|amigos|amigos", "amico|amici|amici",
               "Freund|Freunde|Freunde", "友達|友達|友達", "amigo|amigos|amigos", "друг|друга|друзей"],
    "send_credits_title": ["SEND CREDITS TO YOUR FRIENDS", "ENVOYEZ DES CRÉDITS À VOS AMIS",
                           "ENVÍA CRÉDITOS A TUS AMIGOS", "INVIA CREDITI AI TUOI AMICI",
                           "SCHICK DEINEN FREUNDEN CREDITS", "友達にクレジットを送ろう",
                           "ENVIE CRÉDITOS AOS SEUS AMIGOS", "ОТПРАВЬТЕ ДРУЗЬЯМ КРЕДИТЫ"],
    "messageBtnTextAccept": ["ACCEPT", "ACCEPTER", "ACEPTAR", "ACCETTA", "ANNEHMEN", "受け取る", "ACEITAR", "ПРИНЯТЬ"],
    "messageBtnTextHelp": ["HELP", "AIDER", "AYUDAR", "AIUTA", "HELFEN", "助ける", "AJUDAR", "ПОМОЧЬ"],
    "messageGiftSimple": ["sent you a collection item!", "vous a envoyé un objet de collection !",
                          "¡te ha enviado un objeto de colección!", "ti ha inviato un oggetto da collezione!",
                          "hat dir ein Sammelobjekt geschickt!", "からコレクションアイテムが届きました！",
                          "enviou um item de coleção para você!", "прислал вам предмет коллекции!"],
    "messagegiftTwo": ["and one more friend sent you {amount.currency}!",
                       "et un autre ami vous ont envoyé {amount.currency} !",
                       "¡y otro amigo te han enviado {amount.currency}!",
                       "e un altro amico ti hanno inviato {amount.currency}!",
                       "und ein weiterer Freund haben dir {amount.currency} geschickt!",
                       "ともう1人の友達から{amount.currency}が届きました！",
                       "e mais um amigo enviaram {amount.currency} para você!",
                       "и ещё один друг прислали вам {amount.currency}!"],
    "messagegiftMany": ["and {0} more {1} sent you {amount.currency}!",
                        "et {0} autres {1} vous ont envoyé {amount.currency} !",
                        "¡y {0} {1} más te han enviado {amount.currency}!",
                        "e altri {0} {1} ti hanno inviato {amount.currency}!",
                        "und {0} weitere {1} haben dir {amount.currency} geschickt!",
                        "とさらに{0}人の{1}から{amount.currency}が届きました！",
                        "e mais {0} {1} enviaram {amount.currency} para você!",
                        "и ещё {0} {1} прислали вам {amount.currency}!"],
    "messageHelpTwo": ["and one more friend ask you for {amount.currency}!",
                       "et un autre ami vous demandent {amount.currency} !",
                       "¡y otro amigo te piden {amount.currency}!",
                       "e un altro amico ti chiedono {amount.currency}!",
                       "und ein weiterer Freund bitten dich um {amount.currency}!",
                       "ともう1人の友達が{amount.currency}を求めています！",
                       "e mais um amigo pedem {amount.currency} a você!",
                       "и ещё один друг просят у вас {amount.currency}!"],
    "messageHelpMany": ["and {0} more {1} ask you for {amount.currency}!",
                        "et {0} autres {1} vous demandent {amount.currency} !",
                        "¡y {0} {1} más te piden {amount.currency}!",
                        "e altri {0} {1} ti chiedono {amount.currency}!",
                        "und {0} weitere {1} bitten dich um {amount.currency}!",
                        "とさらに{0}人の{1}が{amount.currency}を求めています！",
                        "e mais {0} {1} pedem {amount.currency} a você!",
                        "и ещё {0} {1} просят у вас {amount.currency}!"],
    "messageHelpResponseNotAllowed": [
        "{username} asks for an item you own only once: you cannot give it away yet.",
        "{username} demande un objet que vous n'avez qu'en un exemplaire : vous ne pouvez pas encore le donner.",
        "{username} pide un objeto que solo tienes una vez: aún no puedes regalarlo.",
        "{username} chiede un oggetto che possiedi una sola volta: non puoi ancora regalarlo.",
        "{username} bittet um ein Objekt, das du nur einmal hast: du kannst es noch nicht verschenken.",
        "{username}さんが求めるアイテムは1つしか持っていないため、まだ贈れません。",
        "{username} pede um item que você tem só uma vez: ainda não dá para dar.",
        "{username} просит предмет, который есть у вас только один: отдать его пока нельзя."],
    "mail_gift": ["sent you {amount.currency}!", "vous a envoyé {amount.currency} !", "¡te ha enviado {amount.currency}!",
                  "ti ha inviato {amount.currency}!", "hat dir {amount.currency} geschickt!",
                  "から{amount.currency}が届きました！", "enviou {amount.currency} para você!",
                  "прислал вам {amount.currency}!"],
    "mail_help_request": ["asks you for {amount.currency}!", "vous demande {amount.currency} !",
                          "¡te pide {amount.currency}!", "ti chiede {amount.currency}!",
                          "bittet dich um {amount.currency}!", "が{amount.currency}を求めています！",
                          "pede {amount.currency} a você!", "просит у вас {amount.currency}!"],
    "mail_help_response": ["helped you with {amount.currency}!", "vous a aidé avec {amount.currency} !",
                           "¡te ha ayudado con {amount.currency}!", "ti ha aiutato con {amount.currency}!",
                           "hat dir mit {amount.currency} geholfen!", "が{amount.currency}で助けてくれました！",
                           "ajudou você com {amount.currency}!", "помог вам: {amount.currency}!"],
    "mail_help_request_collection_item": [
        "asks you for {collection_item_code} of the collection {collection_code}!",
        "vous demande {collection_item_code} de la collection {collection_code} !",
        "¡te pide {collection_item_code} de la colección {collection_code}!",
        "ti chiede {collection_item_code} della collezione {collection_code}!",
        "bittet dich um {collection_item_code} aus der Sammlung {collection_code}!",
        "がコレクション「{collection_code}」の{collection_item_code}を求めています！",
        "pede {collection_item_code} da coleção {collection_code}!",
        "просит у вас {collection_item_code} из коллекции {collection_code}!"],
    "fruits_title": ["Fruits", "Fruits", "Frutas", "Frutta", "Früchte", "フルーツ", "Frutas", "Фрукты"],
}
TOKENS.update(GIFT_CENTER_TOKENS)

# Token ids by item code: a hall's code, a product's code + "_title", a
# collection's code + "_" + item + "_title".
TOKEN_ITEMS = {
    "rio": "hall_rio",
    "101": "slot_name_101",
    "102": "slot_name_102",
    "104": "slot_name_104",
    "105": "slot_name_105",
    "106": "slot_name_106",
    **{str(100 + m): "slot_name_%d" % (100 + m) for m in MORE_MACHINE_NAMES},
    "credits_1_title": "credits_1_title",
    "fruits_cherry_title": "fruits_cherry_title",
    "fruits_lemon_title": "fruits_lemon_title",
    "fruits_orange_title": "fruits_orange_title",
}


# Texts of the bingo room's chat panel: the input prompt, the ignore list's
# empty notice, the report's confirmation and the block questions.
CHAT_PANEL_TOKENS = {
    "typeToChat": ["Type to chat...", "Écrivez pour discuter...", "Escribe para chatear...", "Scrivi per chattare...", "Zum Chatten tippen...", "チャットを入力...", "Digite para conversar...", "Напишите сообщение..."],
    "emptyBlacklist": ["You are not ignoring anyone.", "Vous n'ignorez personne.", "No ignoras a nadie.", "Non stai ignorando nessuno.", "Du ignorierst niemanden.", "無視しているプレイヤーはいません。", "Você não está ignorando ninguém.", "Вы никого не игнорируете."],
    "chatReportedMessage": ["Thank you! The message was reported.", "Merci ! Le message a été signalé.", "¡Gracias! El mensaje fue denunciado.", "Grazie! Il messaggio è stato segnalato.", "Danke! Die Nachricht wurde gemeldet.", "ありがとうございます。メッセージを報告しました。", "Obrigado! A mensagem foi denunciada.", "Спасибо! Жалоба отправлена."],
    "chatBlock1Hour": ["Block this player for one hour?", "Bloquer ce joueur pendant une heure ?", "¿Bloquear a este jugador una hora?", "Bloccare questo giocatore per un'ora?", "Diesen Spieler eine Stunde sperren?", "このプレイヤーを1時間ブロックしますか？", "Bloquear este jogador por uma hora?", "Заблокировать игрока на час?"],
    "chatBlock1Day": ["Block this player for one day?", "Bloquer ce joueur pendant un jour ?", "¿Bloquear a este jugador un día?", "Bloccare questo giocatore per un giorno?", "Diesen Spieler einen Tag sperren?", "このプレイヤーを1日ブロックしますか？", "Bloquear este jogador por um dia?", "Заблокировать игрока на день?"],
    "chatBlock1Month": ["Block this player for one month?", "Bloquer ce joueur pendant un mois ?", "¿Bloquear a este jugador un mes?", "Bloccare questo giocatore per un mese?", "Diesen Spieler einen Monat sperren?", "このプレイヤーを1か月ブロックしますか？", "Bloquear este jogador por um mês?", "Заблокировать игрока на месяц?"],
}
TOKENS.update({k: v for k, v in CHAT_PANEL_TOKENS.items() if k not in TOKENS})


def game_tokens():
    return {k: {"all": dict(zip(LANGUAGES, v, strict=True))} for k, v in TOKENS.items()}


def dumps(value, depth=0, rows_at=2):
    """Containers of containers open one level per line; a row is one line."""
    compact = lambda v: json.dumps(v, ensure_ascii=False, separators=(",", ":"))
    rows = value.values() if isinstance(value, dict) else value if isinstance(value, list) else []
    if depth >= rows_at or not rows or not all(isinstance(r, (dict, list)) for r in rows):
        return compact(value)
    pad = " " * (depth + 1)
    if isinstance(value, dict):
        body = ",\n".join(pad + compact(k) + ":" + dumps(v, depth + 1, rows_at) for k, v in value.items())
        return "{\n" + body + "\n" + " " * depth + "}"
    return "[\n" + ",\n".join(pad + dumps(v, depth + 1, rows_at) for v in value) + "\n" + " " * depth + "]"


# The shop catalogue: every group the client reads, tiers in three currencies.
TIERS = {"t1": 0.99, "t2": 1.99, "t3": 4.99, "t4": 9.99, "t5": 19.99, "t6": 49.99, "t7": 99.99}
TIER_RATES = {"USD": 1.0, "EUR": 0.95, "RUB": 90.0}
# The cashier's credit packs by tier: a bigger pack gives more credits per unit of money.
CASHIER_PACKS = {"t1": 10000, "t2": 25000, "t3": 70000, "t4": 150000, "t5": 350000, "t6": 1000000, "t7": 2500000}


def next_tier(tier, steps=1):
    return "t%d" % min(len(TIERS), int(tier[1:]) + steps)


def cashier_tier(amount):
    """The tier of the biggest cashier pack the amount covers: what it costs there."""
    return max((t for t, a in CASHIER_PACKS.items() if a <= amount), key=lambda t: int(t[1:]), default="t1")
TITLE_WORDS = {"credits": ["Credits", "Crédits", "Créditos", "Crediti", "Credits", "クレジット", "Créditos", "Кредиты"],
               "coins": ["Coins", "Pièces", "Monedas", "Monete", "Münzen", "コイン", "Moedas", "Монеты"],
               "boosters": ["Boosters", "Bonus", "Potenciadores", "Potenziamenti", "Booster", "ブースター", "Reforços",
                            "Бустеры"],
               "item": ["Item", "Objet", "Objeto", "Oggetto", "Gegenstand", "アイテム", "Item", "Предмет"],
               "pack": ["Pack", "Pack", "Paquete", "Pacchetto", "Paket", "パック", "Pacote", "Набор"]}


def title(kind, amount=None):
    words = TITLE_WORDS[kind]
    return {lang: (f"{amount} {w}" if amount is not None else w) for lang, w in zip(LANGUAGES, words, strict=True)}


def deposits(server):
    entries = []
    next_id = [1]

    def add(code, kind, group, tier, data, **extra):
        entry = {"id": next_id[0], "code": code, "type": kind, "group": group, "tier": tier,
                 "price": TIERS[tier], "currency": "USD", "data": data, "enabled": True}
        entry.update(extra)
        next_id[0] += 1
        entries.append(entry)

    # The cashier's credits, codes "_1" to "_6" and "_10" (text order puts "_10" before "_2").
    for i, (tier, amount) in enumerate(CASHIER_PACKS.items()):
        n = 10 if i == 6 else i + 1
        add(f"credits_{n}", "credits", "kassa", tier, {"credits": {"amount": amount, "percents": round(0.1 * (i % 3), 2)}},
            title=title("credits", amount), vipPoints=10 * (i + 1),
            tag="best_deal" if i == 5 else "most_popular" if i == 3 else "")
    for i, (tier, amount) in enumerate([("t1", 50), ("t3", 300), ("t5", 1500)]):
        add(f"coins_{i + 1}", "coins", "kassa", tier, {"coins": {"amount": str(amount)}}, title=title("coins", amount))
    # Boosters: two of the same price, ordered by their coin price.
    add("boosters_1", "boosters", "kassa", "t4", {"boosters": {"instant_win": 5, "double_daub": {"amount": 3, "percents": 0.5}}},
        priceCoins=400, title=title("boosters"))
    add("boosters_2", "boosters", "kassa", "t3", {"boosters": {"amount": 3}}, priceCoins=250, title=title("boosters"))
    add("boosters_3", "boosters", "kassa", "t3", {"boosters": {"instant_win": "2"}}, priceCoins=150,
        title=title("boosters"))
    add("boosters_popup_1", "boosters", "kassa_popup", "t2", {"boosters": {"amount": 2}}, title=title("boosters"))
    # The offers by suffix: the credit shop, out of credits, the first-time
    # buyer. Each sells a pack of the cashier's for one tier less and strikes
    # the cashier's price: the same pack costs the same wherever it is offered.
    # The credit shop holds three packs (the third is added last, keeping the
    # other products' ids), each bigger one the better deal.
    def offer(group, suffix, bonus, i, tier):
        old = next_tier(tier)
        amount = CASHIER_PACKS[old]
        add(f"{group}{suffix}_{i + 1}", "credits", group + suffix, tier,
            {"credits": {"amount": amount, "percents": bonus}}, tierOld=old, priceOld=TIERS[old],
            title=title("credits", amount))

    suffixes = (("_s", 0.5), ("_h", 0.3), ("_w", 0.2))
    for group, tiers in (("kassa", ("t3", "t4")), ("out_of_credits", ("t1", "t3")), ("first_time_kassa", ("t1", "t2"))):
        for suffix, bonus in suffixes:
            for i, tier in enumerate(tiers):
                offer(group, suffix, bonus, i, tier)
    add("kassa_started_pack_1", "pack", "kassa_started_pack", "t2",
        {"credits": {"amount": 50000}, "coins": {"amount": 100}}, title=title("pack"))
    add("money_box_1", "item", "money_box", "t3", {"item": {"amount": 1}}, title=title("item"))
    for i, kind in enumerate(["simple", "super"]):
        add(f"spotter_{kind}", "item", "spotter", "t1", {"item": {"amount": 1}}, priceCoins=100 * (i + 1),
            title=title("item"))
    add("dauber_1", "item", "daubers", "t1", {"item": {"amount": 1}}, priceCoins=120, title=title("item"))
    add("special_for_all", "pack", "special_for_all", "t4",
        {"credits": {"amount": 200000}, "boosters": {"instant_win": 2}, "deferred": {"credits": 50000, "days": 5}},
        title=title("pack"))
    add("life_time_pack", "credits", "life_time_pack", "t3", {"credits": {"amount": CASHIER_PACKS["t3"]}},
        title=title("credits"))
    if server:
        # The offers' own groups and codes, sold through the promotions' windows.
        add("exclusive_starter_pack", "pack", "exclusive_starter_pack", "t3",
            {"credits": {"amount": 70000}, "boosters": {"amount": 5}}, title=title("pack"))
        add("special_non_buyers_1", "pack", "special_for_non_buyers", "t2",
            {"credits": {"amount": 30000}, "coins": {"amount": 20}}, title=title("pack"))
        add("combo_simple_1", "pack", "manual_combo_pack_simple", "t3",
            {"credits": {"amount": 80000}, "coins": {"amount": 40}}, title=title("pack"))
        add("special_offer_30_days", "credits", "special_offer_30_days", "t3", {"credits": {"amount": 90000}},
            title=title("credits", 90000))
        for i, (tier, amount) in enumerate([("t1", 15000), ("t2", 35000), ("t3", 90000), ("t4", 200000),
                                            ("t5", 450000)]):
            add(f"buyers_{i + 1}", "credits", "special_for_buyers_2", tier, {"credits": {"amount": amount}},
                title=title("credits", amount), vipPoints=10 * (i + 1))
        add("vip_pack", "credits", "vip_pack", "t4", {"credits": {"amount": 1200000}}, title=title("credits", 1200000))
        add("promo_pack", "pack", "promo_pack", "t2", {"credits": {"amount": 40000}, "coins": {"amount": 30}},
            title=title("pack"))
    settings = {"VERSION_DEPOSIT": "2" if server else "1", "EXCHANGE_RATE": "0.01", "CURRENCY": "credits"}
    if server:
        sale_offers(add)
    for suffix, bonus in suffixes:
        offer("kassa", suffix, bonus, 2, "t5")
    if server:
        # A catalogue-wide sale whose window is drawn from the content's "deposits" pictures.
        settings["ACTION_TYPE"] = "1"
        settings["POPUP_DATA"] = {
            "background": {"url": "deposits/sale_background.png", "x": 0, "y": 0, "scale": 1},
            "buttonBuy": {"url": "deposits/sale_button_buy.png", "x": 260, "y": 420, "scale": 1, "width": 280,
                          "height": 80, "offsetXOver": 280, "offsetXDown": 560},
            "buttonClose": {"url": "deposits/sale_button_close.png", "x": "724", "y": "16", "scale": "1",
                            "width": "60", "height": "60", "offsetXOver": "60", "offsetXDown": "120"},
            "buttonPlay": {"url": "deposits/sale_button_play.png", "x": 300, "y": 516, "scale": 1, "width": 200,
                           "height": 64, "offsetXOver": 200, "offsetXDown": 400, "roomId": "1"},
        }
    tiers = {code: {cur: round(price * rate, 2) for cur, rate in TIER_RATES.items()} for code, price in TIERS.items()}
    return {
        "depositsList": entries,
        "depositsSettings": settings,
        "tiers": tiers,
    }


# The multi-pack offers and the surprise sale of the test server's catalogue.
def sale_offers(add):
    # Four combo packs: the window has three slots, in code order.
    for i, (tier, old, credits, win, daub) in enumerate([("t2", "t3", 30000, 0, 0), ("t3", "t4", 90000, 3, 2),
                                                          ("t4", "t5", 200000, 6, 4), ("t5", "t6", 450000, 10, 8)]):
        data = {"credits": {"amount": credits}}
        if win:
            data["boosters"] = {"instant_win": win, "double_daub": daub}
        add(f"manual_combo_pack_{i + 1}", "pack", "manual_combo_pack", tier, data, tierOld=old, priceOld=TIERS[old],
            title=title("pack"))
    # Boosters by price, descending: the cheapest, slot 1, comes last in the catalogue.
    for i, (tier, win, daub) in enumerate([("t2", 3, 2), ("t3", 8, 5), ("t4", 20, 12)]):
        add(f"boosters_super_pack_{i + 1}", "boosters", "boosters_super_pack", tier,
            {"boosters": {"instant_win": win, "double_daub": daub}}, title=title("boosters"))
    # Listed last to first; the hump-day slots come from the codes' suffixes.
    for n, (tier, old, credits, win) in reversed(list(enumerate([("t2", "t3", 40000, 2), ("t3", "t4", 100000, 5),
                                                                 ("t4", "t5", 250000, 12)], 1))):
        add(f"hump_day_sale_{n}", "pack", "hump_day_sale", tier,
            {"credits": {"amount": credits, "percents": 0.2}, "boosters": {"instant_win": win}}, tierOld=old,
            priceOld=TIERS[old], title=title("pack"))
    # Three surprise boxes of five credit packs each: all at the first pack's price, worth more further in.
    for box, (tier, base) in (("small", ("t1", 15000)), ("medium", ("t3", 80000)), ("big", ("t4", 180000))):
        for place in range(1, 6):
            old = max(next_tier(tier), cashier_tier(base * place), key=lambda t: int(t[1:]))
            add(f"surprize_pack_{box}_{place}", "credits", "surprize_sale", tier,
                {"credits": {"amount": base * place}}, tierOld=old, priceOld=TIERS[old], vipPoints=5 * place,
                title=title("credits"))


def write(path, value, rows_at=2):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(dumps(value, 0, rows_at) + "\n")


# The viral texts by token id: each field an object from language to text.
# Requests and invitations read "title" and "description"; posts also
# "caption", "actions" and "image" (a path on the static server).
def viral_texts():
    def en(text):
        return {"en": text}

    def request(title, description):
        return {"title": en(title), "description": en(description)}

    def post(title, description, caption):
        return {"title": en(title), "description": en(description), "caption": en(caption),
                "actions": en("Play now"), "image": en("viral/{token_id}.png")}

    texts = {"invite": request("Come and play!", "Spin the reels with me!")}
    for currency in ("credits", "coins", "boosters"):
        texts["gift_" + currency] = request("A gift for you!",
                                            "A friend sent you %s. Collect them in the game!" % currency)
        texts["help_request_" + currency] = request("Help wanted!", "A friend asks you for %s." % currency)
    texts["gift_collection_item"] = request("A collection item for you!",
                                            "{user_name} sent you {collection_item} for your collection.")
    texts["help_request_collection_item"] = request("Help complete a collection!",
                                                    "Please send {collection_item} for the {room_name} collection.")
    texts["collect_daily_bonus"] = post("Daily bonus collected!", "{user_name} collected the daily bonus.",
                                        "Come back every day for more.")
    texts["take_place_on_pedestal"] = post("On the pedestal!", "{user_name} took place {place} among the winners.",
                                           "Can you beat that?")
    texts["get_bingo"] = post("Bingo!", "{user_name} got a bingo.", "Join the bingo room.")
    for count in (3, 4, 5):
        texts["get_bingo_%d" % count] = post("%d bingos!" % count, "{user_name} got %d bingos at once." % count,
                                             "Join the bingo room.")
    texts["complete_collection"] = post("Collection complete!", "The {room_name} collection is complete.",
                                        "Collect them all.")
    texts["get_collection_item"] = post("A new find!", "{collection_item} joined the {room_name} collection.",
                                        "Collect them all.")
    texts["reach_new_level_"] = post("Level up!", "{user_name} reached level {level}.", "Play and level up.")
    texts["new_mini_game"] = post("A new mini game!", "{game_name} is open now.", "Try it out.")
    for hall in halls(False).values():
        texts["open_new_room_%s" % hall["code"]] = post("A new room!", "{room_name} is open now.",
                                                       "New machines are waiting.")
    return texts


# The country table: the default, then per three-letter code its two-letter
# code and its name (a token "countries_" + code), in the table's order.
COUNTRIES = [
    ("usa", "us", "United States"), ("gbr", "gb", "United Kingdom"), ("deu", "de", "Germany"),
    ("fra", "fr", "France"), ("ita", "it", "Italy"), ("esp", "es", "Spain"), ("prt", "pt", "Portugal"),
    ("nld", "nl", "Netherlands"), ("bel", "be", "Belgium"), ("aut", "at", "Austria"),
    ("che", "ch", "Switzerland"), ("pol", "pl", "Poland"), ("swe", "se", "Sweden"), ("nor", "no", "Norway"),
    ("dnk", "dk", "Denmark"), ("fin", "fi", "Finland"), ("irl", "ie", "Ireland"), ("cze", "cz", "Czechia"),
    ("hun", "hu", "Hungary"), ("rou", "ro", "Romania"), ("grc", "gr", "Greece"), ("tur", "tr", "Turkey"),
    ("ukr", "ua", "Ukraine"), ("rus", "ru", "Russia"), ("isr", "il", "Israel"), ("egy", "eg", "Egypt"),
    ("zaf", "za", "South Africa"), ("ind", "in", "India"), ("chn", "cn", "China"), ("jpn", "jp", "Japan"),
    ("kor", "kr", "South Korea"), ("aus", "au", "Australia"), ("can", "ca", "Canada"), ("mex", "mx", "Mexico"),
    ("bra", "br", "Brazil"), ("arg", "ar", "Argentina"),
]


def countries():
    table = {"default": "usa"}
    for iso3, iso2, name in COUNTRIES:
        table["countries_" + iso3] = {"iso2": iso2, "all": {"en": name}}
    return table


def main():
    write("data/builtin/game_data.json", game_data(False))
    write("data/builtin/game_tokens.json", game_tokens())
    write("data/builtin/token_items.json", TOKEN_ITEMS)
    write("data/builtin/common_tokens.json", {"credits": {"de": "Credits", "fr": "crédits"},
                                              "coins": {"de": "Münzen", "fr": "pièces"}})
    write("data/builtin/countries.json", countries())
    write("data/builtin/describes.json", DESCRIBES)
    write("data/builtin/viral_texts.json", viral_texts())
    write("data/builtin/deposits.json", deposits(False))
    server = game_data(True)
    write("tools/testserver/fixtures/setup/getGameData.json", {"gameData": server, "gameTokens": game_tokens()}, 3)
    # A live answer that carries only some tables.
    partial = {"halls": server["halls"], "scenarios": server["scenarios"], "oneHourBonus": server["oneHourBonus"],
               "wheel": None}
    write("tools/testserver/fixtures/game_data_partial.json", partial)
    write("tools/testserver/fixtures/game/depositData.json", deposits(True))


if __name__ == "__main__":
    main()
