<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>QMainWindow</name>
    <message>
        <source>Kommentar</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Konstante</source>
        <translation>Константа</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Индикация</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>И</translation>
    </message>
    <message>
        <source>ODER</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>Excl.ODER</source>
        <translation>Искл.ИЛИ</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Инвертор</translation>
    </message>
    <message>
        <source>Zuw. 1-1</source>
        <translation>Присв. 1-1</translation>
    </message>
    <message>
        <source>Zuw. 1-N</source>
        <translation>Присв. 1-N</translation>
    </message>
    <message>
        <source>E-Wahlsch.</source>
        <translation>Перекл. входов</translation>
    </message>
    <message>
        <source>Hand/Auto</source>
        <translation>Ручн./Авто</translation>
    </message>
    <message>
        <source>Set/Reset</source>
        <translation>Уст./Сброс</translation>
    </message>
    <message>
        <source>A-Wahlsch.</source>
        <translation>Перекл. выходов</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Упаковка</translation>
    </message>
    <message>
        <source>Un-Pack</source>
        <translation>Распаковка</translation>
    </message>
    <message>
        <source>Telegramm-Eingang</source>
        <translation>Вход телеграммы</translation>
    </message>
    <message>
        <source>Telegramm-Ausgang</source>
        <translation>Выход телеграммы</translation>
    </message>
    <message>
        <source>Initialisierung</source>
        <translation>Инициализация</translation>
    </message>
    <message>
        <source>Tor</source>
        <translation>Вентиль</translation>
    </message>
    <message>
        <source>Trennwand</source>
        <translation>Перегородка</translation>
    </message>
    <message>
        <source>Wert/Stufe</source>
        <translation>Значение/Ступень</translation>
    </message>
    <message>
        <source>Szene start Trigger</source>
        <translation>Триггер запуска сцены</translation>
    </message>
    <message>
        <source>Szene start</source>
        <translation>Запуск сцены</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>Einschaltv. TON</source>
        <translation>Задержка вкл. TON</translation>
    </message>
    <message>
        <source>Ausschaltv. TOF</source>
        <translation>Задержка выкл. TOF</translation>
    </message>
    <message>
        <source>Puls TPULS</source>
        <translation>Импульс TPULS</translation>
    </message>
    <message>
        <source>Takt</source>
        <translation>Такт</translation>
    </message>
    <message>
        <source>Zeit/Datum Puls</source>
        <translation>Импульс по времени/дате</translation>
    </message>
    <message>
        <source>PWM</source>
        <translation>ШИМ</translation>
    </message>
    <message>
        <source>TGM Überwachung</source>
        <translation>Контроль TGM</translation>
    </message>
    <message>
        <source>TGM zyklisch lesen</source>
        <translation>Циклическое чтение TGM</translation>
    </message>
    <message>
        <source>Kontaktentprellung</source>
        <translation>Подавление дребезга</translation>
    </message>
    <message>
        <source>Zeit Server</source>
        <translation>Сервер времени</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Лестничный свет</translation>
    </message>
    <message>
        <source>Zeit Client</source>
        <translation>Клиент времени</translation>
    </message>
    <message>
        <source>TGM zyklisch senden</source>
        <translation>Циклическая отправка TGM</translation>
    </message>
    <message>
        <source>Vergleich</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>Schwellwert</source>
        <translation>Пороговое значение</translation>
    </message>
    <message>
        <source>Wenn</source>
        <translation>Если</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Subtraktion</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Multiplikation</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Absolutwert</source>
        <translation>Абсолютное значение</translation>
    </message>
    <message>
        <source>Sonnenstand</source>
        <translation>Положение солнца</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Potenzieren</source>
        <translation>Возведение в степень</translation>
    </message>
    <message>
        <source>n-te Wurzel</source>
        <translation>Корень n-й степени</translation>
    </message>
    <message>
        <source>Modulo(Div.Rest)</source>
        <translation>Остаток от деления</translation>
    </message>
    <message>
        <source>Durchschnitt</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Zeitstempel als Datum</source>
        <translation>Метка времени в дату</translation>
    </message>
    <message>
        <source>Datum als Zeitstempel</source>
        <translation>Дата в метку времени</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Скрипт</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Почта</translation>
    </message>
    <message>
        <source>Netzwerk Eingang</source>
        <translation>Сетевой вход</translation>
    </message>
    <message>
        <source>Netzwerk Ausgang</source>
        <translation>Сетевой выход</translation>
    </message>
    <message>
        <source>Wake on LAN</source>
        <translation>Wake on LAN</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation>RGBW</translation>
    </message>
    <message>
        <source>E-Key</source>
        <translation>E-Key</translation>
    </message>
    <message>
        <source>Kostal Wechselr.</source>
        <translation>Инвертор Kostal</translation>
    </message>
    <message>
        <source>Wetterstation</source>
        <translation>Метеостанция</translation>
    </message>
    <message>
        <source>Rollo digital</source>
        <translation>Рольставни цифр.</translation>
    </message>
    <message>
        <source>Raffstore digital</source>
        <translation>Жалюзи цифр.</translation>
    </message>
    <message>
        <source>Alarm Jablotron</source>
        <translation>Сигнализация Jablotron</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>Hausstatus HMLO</source>
        <translation>Состояние дома HMLO</translation>
    </message>
    <message>
        <source>Hausstatus BWM</source>
        <translation>Состояние дома датчик движения</translation>
    </message>
    <message>
        <source>Sentiotec Sauna</source>
        <translation>Сауна Sentiotec</translation>
    </message>
    <message>
        <source>Alarmanzeige</source>
        <translation>Индикация тревог</translation>
    </message>
    <message>
        <source>Alarm ABI (experimentell)</source>
        <translation>Сигнализация ABI (эксперимент.)</translation>
    </message>
    <message>
        <source>Hausstatus Rollo</source>
        <translation>Состояние дома рольставни</translation>
    </message>
    <message>
        <source>Hausstatus Raumregler</source>
        <translation>Состояние дома комнатный регулятор</translation>
    </message>
    <message>
        <source>Hausstatus Beschattung</source>
        <translation>Состояние дома затенение</translation>
    </message>
    <message>
        <source>Hausstatus Dimmer</source>
        <translation>Состояние дома диммер</translation>
    </message>
    <message>
        <source>Hausstatus Szene Gruppe</source>
        <translation>Состояние дома группа сцен</translation>
    </message>
    <message>
        <source>Hausstatus WS Sich.</source>
        <translation>Состояние дома защита МС</translation>
    </message>
    <message>
        <source>Hausstatus WS Anz.</source>
        <translation>Состояние дома индикация МС</translation>
    </message>
    <message>
        <source>Hausstatus Szene Einzel</source>
        <translation>Состояние дома одна сцена</translation>
    </message>
    <message>
        <source>Hausstatus Codeschalter</source>
        <translation>Состояние дома кодовый выключатель</translation>
    </message>
    <message>
        <source>Hausstatus Codes. Aktion S/US</source>
        <translation>Состояние дома код. выкл. действие П/С</translation>
    </message>
    <message>
        <source>Hausstatus Codes. Aktion einfach</source>
        <translation>Состояние дома код. выкл. действие простое</translation>
    </message>
    <message>
        <source>Hausstatus Codes. Aktion E/A</source>
        <translation>Состояние дома код. выкл. действие вкл/выкл</translation>
    </message>
    <message>
        <source>Hausstatus RGBW (experimentell)</source>
        <translation>Состояние дома RGBW (эксперимент.)</translation>
    </message>
    <message>
        <source>Hausstatus RGBW Sequenz (experimentell)</source>
        <translation>Состояние дома последовательность RGBW (эксперимент.)</translation>
    </message>
    <message>
        <source>Hausstatus Anwesenheit Sim. (experimentell)</source>
        <translation>Состояние дома имитация присутствия (эксперимент.)</translation>
    </message>
    <message>
        <source>Unterprogramm Aufruf</source>
        <translation>Вызов подпрограммы</translation>
    </message>
    <message>
        <source>Unterprogramm Eingänge</source>
        <translation>Входы подпрограммы</translation>
    </message>
    <message>
        <source>Unterprogramm Ausgänge</source>
        <translation>Выходы подпрограммы</translation>
    </message>
    <message>
        <source>Meldeanlage Melder</source>
        <translation>Извещатель сигнализации</translation>
    </message>
    <message>
        <source>Meldeanlage Bereich</source>
        <translation>Зона сигнализации</translation>
    </message>
    <message>
        <source>Meldeanlage Zentrale innen/außen</source>
        <translation>Центр сигнализации внутри/снаружи</translation>
    </message>
    <message>
        <source>Meldeanlage Zentrale Einfach</source>
        <translation>Центр сигнализации простой</translation>
    </message>
    <message>
        <source>Zweipunktregler 1</source>
        <translation>Двухпозиционный регулятор 1</translation>
    </message>
    <message>
        <source>Zweipunktregler 2</source>
        <translation>Двухпозиционный регулятор 2</translation>
    </message>
    <message>
        <source>PID Regler</source>
        <translation>ПИД-регулятор</translation>
    </message>
    <message>
        <source>Raumregler</source>
        <translation>Комнатный регулятор</translation>
    </message>
    <message>
        <source>Heizkurve</source>
        <translation>Кривая отопления</translation>
    </message>
    <message>
        <source>Taupunkt</source>
        <translation>Точка росы</translation>
    </message>
    <message>
        <source>Mischer einfach</source>
        <translation>Смеситель простой</translation>
    </message>
    <message>
        <source>Dreipunktregler</source>
        <translation>Трёхпозиционный регулятор</translation>
    </message>
    <message>
        <source>Mischer manuell</source>
        <translation>Смеситель ручной</translation>
    </message>
    <message>
        <source>Raumbediengerät</source>
        <translation>Комнатный пульт</translation>
    </message>
    <message>
        <source>HZ/KÜ Umschaltung</source>
        <translation>Переключение отопл./охлажд.</translation>
    </message>
    <message>
        <source>Heizkreis</source>
        <translation>Контур отопления</translation>
    </message>
    <message>
        <source>Mischer RL begrenzt</source>
        <translation>Смеситель с огр. обратки</translation>
    </message>
    <message>
        <source>Heiz-Kühlkurve</source>
        <translation>Кривая отопления/охлаждения</translation>
    </message>
    <message>
        <source>Mischer Rollo Akt.</source>
        <translation>Смеситель актуатор жалюзи</translation>
    </message>
    <message>
        <source>Schema 00 Pufferaldung</source>
        <translation>Схема 00 загрузка буфера</translation>
    </message>
    <message>
        <source>Schema 01 Solar 1</source>
        <translation>Схема 01 солнечная 1</translation>
    </message>
    <message>
        <source>Schema 02 Solar 2</source>
        <translation>Схема 02 солнечная 2</translation>
    </message>
    <message>
        <source>Schema 03 Solar 3</source>
        <translation>Схема 03 солнечная 3</translation>
    </message>
    <message>
        <source>Schema 04 Solar 4</source>
        <translation>Схема 04 солнечная 4</translation>
    </message>
    <message>
        <source>WS System Zentrale</source>
        <translation>Система МС центр</translation>
    </message>
    <message>
        <source>WS System Modul</source>
        <translation>Система МС модуль</translation>
    </message>
    <message>
        <source>Schema 100 Rückspülventil</source>
        <translation>Схема 100 клапан обратной промывки</translation>
    </message>
    <message>
        <source>Schema 101 Wärmeerzeuger+Boiler</source>
        <translation>Схема 101 теплогенератор+бойлер</translation>
    </message>
    <message>
        <source>Schema 102 Beregnung einfach</source>
        <translation>Схема 102 полив простой</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>STWMJ</source>
        <translation>ЧДНМГ</translation>
    </message>
    <message>
        <source>Impuls</source>
        <translation>Импульс</translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation>Время работы</translation>
    </message>
    <message>
        <source>Durchschn.Gleitend</source>
        <translation>Скользящее среднее</translation>
    </message>
    <message>
        <source>Auf/Ab</source>
        <translation>Вверх/Вниз</translation>
    </message>
    <message>
        <source>kWh</source>
        <translation>кВт·ч</translation>
    </message>
    <message>
        <source>PV Heizstab</source>
        <translation>ФЭ нагревательный стержень</translation>
    </message>
    <message>
        <source>PV Lastzuschaltung</source>
        <translation>ФЭ подключение нагрузки</translation>
    </message>
    <message>
        <source>BWM Einfach</source>
        <translation>Датчик движения простой</translation>
    </message>
    <message>
        <source>Druckv. Zusch.</source>
        <translation>Подключение клапана давления</translation>
    </message>
    <message>
        <source>Licht/Helligk.</source>
        <translation>Свет/яркость</translation>
    </message>
    <message>
        <source>Beschattung einfach</source>
        <translation>Затенение простое</translation>
    </message>
    <message>
        <source>Konstantlicht</source>
        <translation>Постоянный свет</translation>
    </message>
    <message>
        <source>PV Laufzeit (experimentell)</source>
        <translation>ФЭ время работы (эксперимент.)</translation>
    </message>
    <message>
        <source>Netzwerk API</source>
        <translation>Сетевой API</translation>
    </message>
    <message>
        <source>E-Key Aktion einfach</source>
        <translation>E-Key действие простое</translation>
    </message>
    <message>
        <source>IP Kam. Snapshot</source>
        <translation>Снимок IP-камеры</translation>
    </message>
    <message>
        <source>Online Wetter (experimentell)</source>
        <translation>Онлайн-погода (эксперимент.)</translation>
    </message>
    <message>
        <source>Fronius Wechselr. (experimentell)</source>
        <translation>Инвертор Fronius (эксперимент.)</translation>
    </message>
    <message>
        <source>KEBA Ladestation (experimentell)</source>
        <translation>Зарядная станция KEBA (эксперимент.)</translation>
    </message>
    <message>
        <source>JSON API</source>
        <translation>JSON API</translation>
    </message>
    <message>
        <source>TGM lesen Trigger</source>
        <translation>Триггер чтения TGM</translation>
    </message>
    <message>
        <source>Rollo KNX</source>
        <translation>Рольставни KNX</translation>
    </message>
    <message>
        <source>Raffstore KNX</source>
        <translation>Жалюзи KNX</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control</name>
    <message>
        <source>Deaktiviert</source>
        <translation>Деактивировано</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Logik noch nicht implementiert</source>
        <translation>Логика ещё не реализована</translation>
    </message>
    <message>
        <source>das ist ein Platzhalter</source>
        <translation>это заполнитель</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Control_Container</name>
    <message>
        <source>Wichtig: Elemente aus diesem Bereich können in der Schweiz nur von der Firma KOVRAN verwendet werden.</source>
        <translation>Важно: элементы этого раздела в Швейцарии может использовать только компания KOVRAN.</translation>
    </message>
    <message>
        <source>Logik bereits vorhanden, diese Logik darf nur einmal im Projekt vorhanden sein!</source>
        <translation>Логика уже есть, эта логика может быть в проекте только один раз!</translation>
    </message>
    <message>
        <source>Nur möglich wenn Play ausgeschaltet ist.</source>
        <translation>Возможно только при выключенном Play.</translation>
    </message>
</context>
<context>
    <name>CZT_Logic_Main_Form</name>
    <message>
        <source>Logikeditor</source>
        <translation>Редактор логики</translation>
    </message>
    <message>
        <source>Neue Seite hinzufügen</source>
        <translation>Добавить новую страницу</translation>
    </message>
    <message>
        <source>Fügt eine neue Logikseite in das Projekt ein</source>
        <translation>Вставляет в проект новую страницу логики</translation>
    </message>
    <message>
        <source>Instanz Unterprogramm</source>
        <translation>Экземпляр подпрограммы</translation>
    </message>
    <message>
        <source>Nicht möglich wenn Play aktiv!</source>
        <translation>Невозможно при активном Play!</translation>
    </message>
    <message>
        <source>Hauptprogramm</source>
        <translation>Основная программа</translation>
    </message>
    <message>
        <source>Unterprogramm</source>
        <translation>Подпрограмма</translation>
    </message>
    <message>
        <source>Neue Seite</source>
        <translation>Новая страница</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Name bereits vergeben, bitte neuen wählen.</source>
        <translation>Имя уже занято, выберите другое.</translation>
    </message>
    <message>
        <source>Seite wirklich löschen?</source>
        <translation>Действительно удалить страницу?</translation>
    </message>
</context>
</TS>
