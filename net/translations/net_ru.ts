<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="de_DE">
<context>
    <name>CZT_Dlg_Bootproject</name>
    <message>
        <source>Bootprojekt</source>
        <translation>Загрузочный проект</translation>
    </message>
    <message>
        <source>Ressourcen einschließen (Grafiken,Audio,..)</source>
        <translation>Включить ресурсы (графика, аудио, ..)</translation>
    </message>
    <message>
        <source>Start ohne Datum (Debug)</source>
        <translation>Старт без даты (отладка)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Alle Meldungen anzeigen</source>
        <translation>Показывать все сообщения</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Vorsicht: Projektgröße übersteigt Maximale Größe! Löschen Sie große Grafiken oder verkleinern diese um das Projekt zu verkleinern. Nach dem Löschen oder verkleinern Speichern Sie das Projekt ab und kontrollieren die Dateigröße.</source>
        <translation>Внимание: размер проекта превышает максимальный! Удалите большие изображения или уменьшите их, чтобы уменьшить проект. После удаления или уменьшения сохраните проект и проверьте размер файла.</translation>
    </message>
    <message>
        <source>Für dieses Zielsystem sind maximal 128 Adressen möglich!
Bitte reduzieren Sie die Anzahl der Adressen um das Projekt zu übertragen.</source>
        <translation>Эта целевая система допускает не более 128 адресов!
Уменьшите количество адресов, чтобы передать проект.</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Steuerung</source>
        <translation>Нет соединения с контроллером</translation>
    </message>
    <message>
        <source>Speichere lokales Projekt</source>
        <translation>Сохранение локального проекта</translation>
    </message>
    <message>
        <source>Steuerung halt</source>
        <translation>Остановка контроллера</translation>
    </message>
    <message>
        <source>Übertrage Projekt</source>
        <translation>Передача проекта</translation>
    </message>
    <message>
        <source>Speichere Projekt auf Steuerung...</source>
        <translation>Сохранение проекта на контроллере...</translation>
    </message>
    <message>
        <source>Verbindung zur Steuerung unterbrochen, Übertragung abgebrochen.</source>
        <translation>Соединение с контроллером прервано, передача отменена.</translation>
    </message>
    <message>
        <source>Komprimiere Datenbank...</source>
        <translation>Сжатие базы данных...</translation>
    </message>
    <message>
        <source>Datei zu groß, nicht übertragen: %1</source>
        <translation>Файл слишком большой, не передан: %1</translation>
    </message>
    <message>
        <source>Dateiname zu lang (maximal 254 Bytes), nicht übertragen: %1</source>
        <translation>Имя файла слишком длинное (не более 254 байт), не передан: %1</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname, nicht übertragen: %1</source>
        <translation>Недопустимое имя файла, не передан: %1</translation>
    </message>
    <message>
        <source>Speichere Projekt auf Steuerung...OK</source>
        <translation>Сохранение проекта на контроллере...OK</translation>
    </message>
    <message>
        <source>Übertrage Grafiken</source>
        <translation>Передача изображений</translation>
    </message>
    <message>
        <source>%1 .. OK</source>
        <translation>%1 .. OK</translation>
    </message>
    <message>
        <source>Grafiken übertragen OK</source>
        <translation>Изображения переданы OK</translation>
    </message>
    <message>
        <source>Komprimiere Datenbank..OK</source>
        <translation>Сжатие базы данных..OK</translation>
    </message>
    <message>
        <source>Bootprojekt erfolgreich übertragen.</source>
        <translation>Загрузочный проект успешно передан.</translation>
    </message>
    <message>
        <source>Das Projekt ist zu groß, um als Bootprojekt übertragen zu werden: %1 Bytes, höchstens %2 Bytes sind möglich. Löschen oder verkleinern Sie große Grafiken.</source>
        <translation>Проект слишком велик для передачи как загрузочный проект: %1 байт, возможно не более %2 байт. Удалите или уменьшите большие изображения.</translation>
    </message>
    <message>
        <source>Lokales Projekt nicht gespeichert, Übertragung abgebrochen.</source>
        <translation>Локальный проект не сохранён, передача прервана.</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_ConnectToHost</name>
    <message>
        <source>Verbindung</source>
        <translation>Соединение</translation>
    </message>
    <message>
        <source>bitte warten...</source>
        <translation>пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Keine Route vorhanden, bitte wählen Sie zuerst ein Zielsystem aus.</source>
        <translation>Маршрут отсутствует, сначала выберите целевую систему.</translation>
    </message>
    <message>
        <source>Verbinde zu Host: </source>
        <translation>Подключение к хосту: </translation>
    </message>
    <message>
        <source>Zeitüberschreitung beim Verbinden</source>
        <translation>Тайм-аут при подключении</translation>
    </message>
    <message>
        <source>Verbindung vom Remote Host geschlossen</source>
        <translation>Соединение закрыто удалённым хостом</translation>
    </message>
    <message>
        <source>Zeitüberschreitung</source>
        <translation>Тайм-аут</translation>
    </message>
    <message>
        <source>Netzwerkfehler</source>
        <translation>Сетевая ошибка</translation>
    </message>
    <message>
        <source>Fehlercode</source>
        <translation>Код ошибки</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Password</name>
    <message>
        <source>Passwortabfrage</source>
        <translation>Запрос пароля</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>CZT_Dlg_Taget_Info</name>
    <message>
        <source>Remote Systeminformationen</source>
        <translation>Удалённая информация о системе</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Контроллер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Сборка</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Online ID</source>
        <translation>Онлайн ID</translation>
    </message>
    <message>
        <source>IP Adresse</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>MAC Adresse</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Платформа</translation>
    </message>
    <message>
        <source>Projekt Name</source>
        <translation>Имя проекта</translation>
    </message>
    <message>
        <source>Projekt ID</source>
        <translation>ID проекта</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Lokal: %1 (Build: %2)</source>
        <translation>Локально: %1 (сборка: %2)</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>CZT_Logon_Retry</name>
    <message>
        <source>Authentifizierungsfehler</source>
        <translation>Ошибка аутентификации</translation>
    </message>
</context>
</TS>
