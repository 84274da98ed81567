<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de_DE">
<context>
    <name>ZT_Dev_Online</name>
    <message>
        <source>Übertrage Projekt, bitte warten...</source>
        <translation>Передача проекта, пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
        <translation>Маршрут отсутствует, сначала выберите целевую систему.</translation>
    </message>
    <message>
        <source>Projekt aus Zielsystem laden?</source>
        <translation>Загрузить проект из целевой системы?</translation>
    </message>
    <message>
        <source>Warte auf Daten...</source>
        <translation>Ожидание данных...</translation>
    </message>
    <message>
        <source>Persistente Werte gespeichert.</source>
        <translation>Постоянные значения сохранены.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет соединения с контроллером</translation>
    </message>
    <message>
        <source>Projekt an allen verbundenen Clients neu laden?</source>
        <translation>Перезагрузить проект на всех подключённых клиентах?</translation>
    </message>
    <message>
        <source>Zielsystem neu starten?</source>
        <translation>Перезапустить целевую систему?</translation>
    </message>
    <message>
        <source>Zielsystem urlöschen?</source>
        <translation>Выполнить полный сброс целевой системы?</translation>
    </message>
    <message>
        <source>Befehl ausgeführt, Steuerung wird nun neu gestartet.</source>
        <translation>Команда выполнена, контроллер перезапускается.</translation>
    </message>
    <message>
        <source>Lokal: %1 (Build: %2)
</source>
        <translation>Локально: %1 (сборка: %2)
</translation>
    </message>
    <message>
        <source>Remote: %1 (Build: %2)
</source>
        <translation>Удалённо: %1 (сборка: %2)
</translation>
    </message>
    <message>
        <source>Vorsicht: Server hat eine höhere Version als %1 Forgel, Verbindung nicht möglich!

</source>
        <translation>Внимание: версия сервера выше, чем у %1 Forgel, соединение невозможно!

</translation>
    </message>
    <message>
        <source>Vorsicht: Server ist unter Version 2.0, Projekt einspielen nicht möglich!

</source>
        <translation>Внимание: версия сервера ниже 2.0, передача проекта невозможна!

</translation>
    </message>
    <message>
        <source>Einloggen	F11
%1
%2</source>
        <translation>Войти	F11
%1
%2</translation>
    </message>
    <message>
        <source>Verbindung Ok, Empfange Daten...</source>
        <translation>Соединение установлено, получение данных...</translation>
    </message>
    <message>
        <source>Fehler beim Download der Datei.</source>
        <translation>Ошибка при загрузке файла.</translation>
    </message>
    <message>
        <source>Datei: %1, %2 kB</source>
        <translation>Файл: %1, %2 кБ</translation>
    </message>
    <message>
        <source>Aktualisierung...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Befehl erfolgreich ausgeführt.</source>
        <translation>Команда успешно выполнена.</translation>
    </message>
    <message>
        <source>Fehler beim Ausführen des Befehls: </source>
        <translation>Ошибка при выполнении команды: </translation>
    </message>
    <message>
        <source>Steuerung nicht am tarnovalis online Server angemeldet.</source>
        <translation>Контроллер не зарегистрирован на сервере tarnovalis online.</translation>
    </message>
    <message>
        <source>Feler default Route</source>
        <translation>Ошибка маршрута по умолчанию</translation>
    </message>
    <message>
        <source>Verbindung Ok, warte auf Login...</source>
        <translation>Соединение установлено, ожидание входа...</translation>
    </message>
    <message>
        <source>Aus Steuerung laden</source>
        <translation>Загрузить из контроллера</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Projekt an der Steuerung entspricht nicht dem geöffnetem Projekt!</source>
        <translation>Проект на контроллере не соответствует открытому проекту!</translation>
    </message>
    <message>
        <source>Auf Steuerung Überschreiben</source>
        <translation>Перезаписать на контроллере</translation>
    </message>
    <message>
        <source>Projekt auf Steuerung überschreiben?</source>
        <translation>Перезаписать проект на контроллере?</translation>
    </message>
    <message>
        <source>Lokales Projekt neuer als an der Steuerung, auf Steuerung überschreiben?</source>
        <translation>Локальный проект новее, чем на контроллере. Перезаписать на контроллере?</translation>
    </message>
    <message>
        <source>Projekt auf Zielsystem ist neuer als das aktuell geöffnete!</source>
        <translation>Проект на целевой системе новее открытого!</translation>
    </message>
    <message>
        <source>Auf Steuerung überschreiben</source>
        <translation>Перезаписать на контроллере</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Lokales Projekt überschreiben?</source>
        <translation>Перезаписать локальный проект?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei.</source>
        <translation>Ошибка при сохранении файла.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei: </source>
        <translation>Ошибка при открытии файла: </translation>
    </message>
</context>
</TS>
