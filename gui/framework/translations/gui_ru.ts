<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control</name>
    <message>
        <source>Typ: %1</source>
        <translation>Тип: %1</translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <translation>Деактивировано</translation>
    </message>
    <message>
        <source>Statischer Text</source>
        <translation>Статический текст</translation>
    </message>
    <message>
        <source>Wertanzeige</source>
        <translation>Индикатор значения</translation>
    </message>
    <message>
        <source>IP Kamera - HTTP Bild</source>
        <translation>IP-камера - HTTP-изображение</translation>
    </message>
    <message>
        <source>IP Kamera - MJPEG (experimentell)</source>
        <translation>IP-камера - MJPEG (экспериментально)</translation>
    </message>
    <message>
        <source>HTTP Seite</source>
        <translation>HTTP-страница</translation>
    </message>
    <message>
        <source>Grafik Anzeige statisch</source>
        <translation>Изображение статическое</translation>
    </message>
    <message>
        <source>Grafik Anzeige ein/aus</source>
        <translation>Изображение вкл/выкл</translation>
    </message>
    <message>
        <source>Füllstand</source>
        <translation>Уровень заполнения</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Фигура</translation>
    </message>
    <message>
        <source>Wert/Meldung</source>
        <translation>Значение/сообщение</translation>
    </message>
    <message>
        <source>Analoganzeige</source>
        <translation>Аналоговый индикатор</translation>
    </message>
    <message>
        <source>Alarmanzeige</source>
        <translation>Индикатор тревоги</translation>
    </message>
    <message>
        <source>Grafik Anzeige GIF</source>
        <translation>Изображение GIF</translation>
    </message>
    <message>
        <source>Grafik Anzeige Wert</source>
        <translation>Изображение по значению</translation>
    </message>
    <message>
        <source>Button Flipswitch</source>
        <translation>Кнопка-переключатель</translation>
    </message>
    <message>
        <source>Schieberegler horizontal</source>
        <translation>Ползунок горизонтальный</translation>
    </message>
    <message>
        <source>Schieberegler vertikal</source>
        <translation>Ползунок вертикальный</translation>
    </message>
    <message>
        <source>Eingabefeld</source>
        <translation>Поле ввода</translation>
    </message>
    <message>
        <source>Fortschrittanzeige horizontal</source>
        <translation>Индикатор выполнения горизонтальный</translation>
    </message>
    <message>
        <source>Fortschrittanzeige vertikal</source>
        <translation>Индикатор выполнения вертикальный</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Рольставни</translation>
    </message>
    <message>
        <source>Raffstore</source>
        <translation>Жалюзи</translation>
    </message>
    <message>
        <source>Dimmer Wert</source>
        <translation>Значение диммера</translation>
    </message>
    <message>
        <source>Schalter</source>
        <translation>Выключатель</translation>
    </message>
    <message>
        <source>Seitenwechsel</source>
        <translation>Смена страницы</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Istwert</source>
        <translation>Фактическое значение</translation>
    </message>
    <message>
        <source>Sollwert</source>
        <translation>Заданное значение</translation>
    </message>
    <message>
        <source>Szene</source>
        <translation>Сцена</translation>
    </message>
    <message>
        <source>IP Kamera (http)</source>
        <translation>IP-камера (http)</translation>
    </message>
    <message>
        <source>Raumregler</source>
        <translation>Комнатный регулятор</translation>
    </message>
    <message>
        <source>RGBW</source>
        <translation>RGBW</translation>
    </message>
    <message>
        <source>Button Schalten</source>
        <translation>Кнопка переключения</translation>
    </message>
    <message>
        <source>Button Seitenwechsel</source>
        <translation>Кнопка смены страницы</translation>
    </message>
    <message>
        <source>Button Gruppe</source>
        <translation>Кнопка группы</translation>
    </message>
    <message>
        <source>Button Url-Programmaufruf</source>
        <translation>Кнопка вызова URL/программы</translation>
    </message>
    <message>
        <source>Button Audio abspielen</source>
        <translation>Кнопка воспроизведения звука</translation>
    </message>
    <message>
        <source>Button Exit</source>
        <translation>Кнопка выхода</translation>
    </message>
    <message>
        <source>Popup Aufruf Mehrfach</source>
        <translation>Вызов всплывающего окна (несколько)</translation>
    </message>
    <message>
        <source>Popup Container</source>
        <translation>Контейнер всплывающего окна</translation>
    </message>
    <message>
        <source>Popup Aufruf Einfach</source>
        <translation>Вызов всплывающего окна (одно)</translation>
    </message>
    <message>
        <source>Sprachumschaltung</source>
        <translation>Переключение языка</translation>
    </message>
    <message>
        <source>Logik Parameter</source>
        <translation>Параметр логики</translation>
    </message>
    <message>
        <source>IP Kamera (http) Snapshot</source>
        <translation>IP-камера (http) снимок</translation>
    </message>
    <message>
        <source>Dimmer +/-</source>
        <translation>Диммер +/-</translation>
    </message>
    <message>
        <source>Uhr Gruppe</source>
        <translation>Группа часов</translation>
    </message>
    <message>
        <source>Rahmen/Container</source>
        <translation>Рамка/контейнер</translation>
    </message>
    <message>
        <source>Seite Titel</source>
        <translation>Заголовок страницы</translation>
    </message>
    <message>
        <source>Heizkreis</source>
        <translation>Контур отопления</translation>
    </message>
    <message>
        <source>Online Wetter (experimentell)</source>
        <translation>Онлайн-погода (экспериментально)</translation>
    </message>
    <message>
        <source>System Einstellungen</source>
        <translation>Системные настройки</translation>
    </message>
    <message>
        <source>Szene Seite</source>
        <translation>Страница сцен</translation>
    </message>
    <message>
        <source>Jalousie</source>
        <translation>Жалюзи</translation>
    </message>
    <message>
        <source>Seitenwechsel Slider</source>
        <translation>Ползунок смены страницы</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>Szene Gruppe</source>
        <translation>Группа сцен</translation>
    </message>
    <message>
        <source>High/Middle/Low/Off</source>
        <translation>Высокий/Средний/Низкий/Выкл</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Датчик движения</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Beschattung</source>
        <translation>Затенение</translation>
    </message>
    <message>
        <source>Seitenwechsel Gruppe</source>
        <translation>Группа смены страниц</translation>
    </message>
    <message>
        <source>Wetterstation Sicherheit</source>
        <translation>Метеостанция: безопасность</translation>
    </message>
    <message>
        <source>Wetterstation Anzeige</source>
        <translation>Метеостанция: индикация</translation>
    </message>
    <message>
        <source>Szene Einzel</source>
        <translation>Одиночная сцена</translation>
    </message>
    <message>
        <source>Codeschalter</source>
        <translation>Кодовый выключатель</translation>
    </message>
    <message>
        <source>Raumregler KNX</source>
        <translation>Комнатный регулятор KNX</translation>
    </message>
    <message>
        <source>Button universal</source>
        <translation>Универсальная кнопка</translation>
    </message>
    <message>
        <source>RGBW Sequenz</source>
        <translation>Последовательность RGBW</translation>
    </message>
    <message>
        <source>Anwesenheit Sim. (experimentell)</source>
        <translation>Имитация присутствия (экспериментально)</translation>
    </message>
</context>
</TS>
