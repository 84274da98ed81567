<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Forgel_Main_App</name>
    <message>
        <source>Die Datei ist kein Projekt: %1</source>
        <translation>Файл не является проектом: %1</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Projekt neu laden</source>
        <translation>Перезагрузить проект</translation>
    </message>
    <message>
        <source>Assistent</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Zielsystem</source>
        <translation>Целевая система</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Datenmonitoring</source>
        <translation>Мониторинг данных</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Beendet die Anwendung</source>
        <translation>Завершает приложение</translation>
    </message>
    <message>
        <source>Quick Support EU</source>
        <translation>Quick Support ЕС</translation>
    </message>
    <message>
        <source>Quick Support Schweiz</source>
        <translation>Quick Support Швейцария</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Verbinden (%1)</source>
        <translation>Подключить (%1)</translation>
    </message>
    <message>
        <source>Authentifizierungsfehler</source>
        <translation>Ошибка аутентификации</translation>
    </message>
    <message>
        <source>Fehler beim Empfangen der Daten</source>
        <translation>Ошибка при получении данных</translation>
    </message>
    <message>
        <source>Fehler beim Speichern der Datei</source>
        <translation>Ошибка при сохранении файла</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei</source>
        <translation>Ошибка при открытии файла</translation>
    </message>
    <message>
        <source>ZTP Dateien (*.ztp)</source>
        <translation>Файлы ZTP (*.ztp)</translation>
    </message>
    <message>
        <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
        <translation>Маршрут отсутствует, сначала выберите целевую систему.</translation>
    </message>
    <message>
        <source>Warte auf Verbindung</source>
        <translation>Ожидание соединения</translation>
    </message>
    <message>
        <source>Verbunden, warte auf Login</source>
        <translation>Соединено, ожидание входа</translation>
    </message>
    <message>
        <source>Lade Projekt</source>
        <translation>Загрузка проекта</translation>
    </message>
    <message>
        <source>Login OK, warte auf Daten..</source>
        <translation>Вход выполнен, ожидание данных..</translation>
    </message>
    <message>
        <source>Daten geladen</source>
        <translation>Данные загружены</translation>
    </message>
    <message>
        <source>Empfange: %1 kByte, bitte warten</source>
        <translation>Приём: %1 кБайт, пожалуйста, подождите</translation>
    </message>
    <message>
        <source>Aktualisierung läuft</source>
        <translation>Идёт обновление</translation>
    </message>
    <message>
        <source>Aktualisierung beendet</source>
        <translation>Обновление завершено</translation>
    </message>
    <message>
        <source>Aktualisierung</source>
        <translation>Обновление</translation>
    </message>
</context>
</TS>
