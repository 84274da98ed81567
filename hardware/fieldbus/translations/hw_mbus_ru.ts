<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_HW_Settings_MBus</name>
    <message>
        <source>M-BUS</source>
        <translation>M-BUS</translation>
    </message>
    <message>
        <source>Verwenden</source>
        <translation>Использовать</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Создать / добавить</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Über ID Suchen</source>
        <translation>Поиск по ID</translation>
    </message>
    <message>
        <source>Alle Variablen neu generieren</source>
        <translation>Создать все переменные заново</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>ID oder SER.NR</source>
        <translation>ID или сер. №</translation>
    </message>
    <message>
        <source>MG</source>
        <translation>СГ</translation>
    </message>
    <message>
        <source>Abfrageintervall s</source>
        <translation>Интервал опроса, с</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Auslesung Anzahl</source>
        <translation>Кадры считывания</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Primäradressierung</source>
        <translation>Первичная адресация</translation>
    </message>
    <message>
        <source>Sekundäradressierung</source>
        <translation>Вторичная адресация</translation>
    </message>
    <message>
        <source>Single Frame</source>
        <translation>Один кадр</translation>
    </message>
    <message>
        <source>Multi Frame</source>
        <translation>Несколько кадров</translation>
    </message>
    <message>
        <source>Element wirklich löschen? Vorgang kann nicht rückgängig gemacht werden.</source>
        <translation>Действительно удалить элемент? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет соединения с контроллером</translation>
    </message>
    <message>
        <source>Parity (stand. gerade)</source>
        <translation>Чётность (по умолч. чётная)</translation>
    </message>
    <message>
        <source>Variablen generieren</source>
        <translation>Создать переменные</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Variablen erfolgreich generiert</source>
        <translation>Переменные успешно созданы</translation>
    </message>
    <message>
        <source>Mit dieser Funktion werden die Variablen der vorhandenen Module gelöscht, fortfahren?</source>
        <translation>Эта функция удалит переменные существующих модулей. Продолжить?</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_MBus_Data</name>
    <message>
        <source>M-BUS Daten</source>
        <translation>Данные M-BUS</translation>
    </message>
    <message>
        <source>Neu / Hinzufügen</source>
        <translation>Создать / добавить</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Daten auslesen</source>
        <translation>Считать данные</translation>
    </message>
    <message>
        <source>Gesendet</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Empfangen</source>
        <translation>Принято</translation>
    </message>
    <message>
        <source>300 Baud</source>
        <translation>300 бод</translation>
    </message>
    <message>
        <source>600 Baud</source>
        <translation>600 бод</translation>
    </message>
    <message>
        <source>1.200 Baud</source>
        <translation>1 200 бод</translation>
    </message>
    <message>
        <source>2.400 Baud</source>
        <translation>2 400 бод</translation>
    </message>
    <message>
        <source>4.800 Baud</source>
        <translation>4 800 бод</translation>
    </message>
    <message>
        <source>9.600 Baud</source>
        <translation>9 600 бод</translation>
    </message>
    <message>
        <source>Aktueller Wert</source>
        <translation>Текущее значение</translation>
    </message>
    <message>
        <source>Maximum Wert</source>
        <translation>Максимальное значение</translation>
    </message>
    <message>
        <source>Minimum Wert</source>
        <translation>Минимальное значение</translation>
    </message>
    <message>
        <source>Wert während Fehler Status</source>
        <translation>Значение при ошибке</translation>
    </message>
    <message>
        <source>Name: %1, ID: %2</source>
        <translation>Имя: %1, ID: %2</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет соединения с контроллером</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Primäradresse programmieren</source>
        <translation>Запрограммировать первичный адрес</translation>
    </message>
    <message>
        <source>Baudrate programmieren</source>
        <translation>Запрограммировать скорость</translation>
    </message>
    <message>
        <source>Aktuelle Primäradresse</source>
        <translation>Текущий первичный адрес</translation>
    </message>
    <message>
        <source>Neue Primäradresse</source>
        <translation>Новый первичный адрес</translation>
    </message>
    <message>
        <source>Auswahl Baudrate</source>
        <translation>Выбор скорости</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Faktor</source>
        <translation>Множитель</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>DIV</source>
        <translation>DIF</translation>
    </message>
    <message>
        <source>DIVE</source>
        <translation>DIFE</translation>
    </message>
    <message>
        <source>VIF</source>
        <translation>VIF</translation>
    </message>
    <message>
        <source>VIFE</source>
        <translation>VIFE</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
</context>
<context>
    <name>CZT_HW_Settings_MBus_Search</name>
    <message>
        <source>M-Bus Geräte suchen</source>
        <translation>Поиск устройств M-Bus</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Parity (stand. gerade)</source>
        <translation>Чётность (по умолч. чётная)</translation>
    </message>
    <message>
        <source>SUCHE BEENDET</source>
        <translation>ПОИСК ЗАВЕРШЁН</translation>
    </message>
</context>
</TS>
