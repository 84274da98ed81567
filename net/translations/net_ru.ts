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
    <name>CZT_HW_Settings_Svr_Update</name>
    <message>
      <source>Server update</source>
      <translation>Обновление сервера</translation>
    </message>
    <message>
      <source>Remote Internet Update starten</source>
      <translation>Запустить удалённое обновление через Интернет</translation>
    </message>
    <message>
      <source>Version</source>
      <translation>Версия</translation>
    </message>
    <message>
      <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align="center"&gt;&lt;span style=" font-weight:600;"&gt;Wichtig:&lt;/span&gt; Mit dieser Funktion wird das Update über Internet aus dem Webinterface ausgeführt.&lt;/p&gt;
&lt;p align="center"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align="center"&gt;Um das remote Update durchführen zu können, muss die Steuerung mit dem Internet verbunden sein und Zugriff auf den Kelmora Update Server haben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
      <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p align="center"&gt;&lt;span style=" font-weight:600;"&gt;Важно:&lt;/span&gt; Эта функция выполняет обновление через Интернет из веб-интерфейса.&lt;/p&gt;
&lt;p align="center"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p align="center"&gt;Для удалённого обновления контроллер должен быть подключён к Интернету и иметь доступ к серверу обновлений Kelmora.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
      <source>Keine Verbindung zur Steuerung</source>
      <translation>Нет соединения с контроллером</translation>
    </message>
    <message>
      <source>Diese Funktion wird erst ab Server Version 0.99451 unterstützt.</source>
      <translation>Эта функция поддерживается начиная с версии сервера 0.99451.</translation>
    </message>
    <message>
      <source>Remote Update ist nur auf Linux Hosts möglich, Plattform Zielsystem: </source>
      <translation>Удалённое обновление возможно только на хостах Linux, платформа целевой системы: </translation>
    </message>
    <message>
      <source>Auf Zielssystem Q47 kann ein manueller Neustart nötig sein (vor Ort 24V Spannung aus/ein), wirklich fortfahren?</source>
      <translation>На целевой системе Q47 может потребоваться ручной перезапуск (выключить и включить питание 24 В на месте), продолжить?</translation>
    </message>
    <message>
      <source>Mit dieser Funktion wird ein Remote Update des Zielsystems durchgeführt, wirklich starten?</source>
      <translation>Эта функция выполняет удалённое обновление целевой системы, действительно запустить?</translation>
    </message>
    <message>
      <source>Update wird in einigen Sekunden automatisch ausgeführt, Verbindung wird während des Updates getrennt.</source>
      <translation>Обновление автоматически начнётся через несколько секунд, во время обновления соединение будет разорвано.</translation>
    </message>
    <message>
      <source>Bitte warten Sie bis die Steuerung die Verbindung trennt und sich das tarnovalis Forgel automatisch verbindet.</source>
      <translation> Подождите, пока контроллер разорвёт соединение и tarnovalis Forgel подключится автоматически.</translation>
    </message>
    <message>
      <source>Das Update kann einige Minuten dauern da die Steuerung mehrmals neu startet, während dieses Vorganges darf die Spannungsversorgung nicht unterbrochen werden.</source>
      <translation> Обновление может занять несколько минут, так как контроллер перезапускается несколько раз; в это время нельзя прерывать электропитание.</translation>
    </message>
    <message>
      <source>Update nicht Erfolgreich</source>
      <translation>Обновление не выполнено</translation>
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
